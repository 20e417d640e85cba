#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under a headless Weston of its own, with a panel at the top
# of a 1280 x 900 screen as on a desktop, in a runtime folder of its own so
# that runs side by side never share a socket.
set -u
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
finish() {
    [ -n "$weston" ] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT
XDG_RUNTIME_DIR="$runtime" "${BEADMERE_WESTON:-weston}" --backend=headless-backend.so --use-pixman \
    --shell=desktop-shell.so --socket=wayland-beadmere --width=1280 --height=900 --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
tries=0
until [ -S "$runtime/wayland-beadmere" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$weston" 2>/dev/null; then
        echo "Weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-beadmere QT_QPA_PLATFORM=wayland "$@"
