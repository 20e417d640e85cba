# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run, ./test, bench/run and fuzz/run: the Debian packages
# Beadmere needs, installed when any is missing, and the build.
# Sourced, not run.

# What building and running Beadmere needs (./run).
BEADMERE_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libcups2-dev libxkbcommon-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite
    fonts-freefont-ttf fonts-liberation fonts-dejavu-core
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    libsword-dev
    qt6-wayland
)

# What only the tests need (./test): a CUPS scheduler, PDF text, a headless
# X server, a headless Wayland compositor and the accessibility bus, the validators and the package's tools,
# and SWORD's own reader with the Bibles the verse modules are made from.
BEADMERE_TEST_PACKAGES=(
    cups-daemon cups-client poppler-utils printer-driver-cups-pdf locales
    xvfb weston dbus dbus-daemon at-spi2-core python3-pyatspi procps
    desktop-file-utils appstream
    dpkg-dev file lintian man-db
    diatheke sword-text-kjv sword-text-web sword-text-sparv
)

beadmere_missing_packages() {
    local pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = installed ] || echo "$pkg"
    done
}

# beadmere_install_packages [EXTRA...]: BEADMERE_PACKAGES and any extra ones.
beadmere_install_packages() {
    local missing
    missing=$(beadmere_missing_packages "${BEADMERE_PACKAGES[@]}" "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing packages:" $missing
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || return 1
    # shellcheck disable=SC2086
    "${sudo[@]}" apt-get install -y -q --no-install-recommends $missing || return 1
}

# beadmere_build BUILD_DIR [CMAKE_OPTION...]
beadmere_build() {
    local build_dir=$1
    shift
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$BEADMERE_ROOT" -B "$build_dir" "$@" || return 1
    cmake --build "$build_dir" --parallel "$jobs" || return 1
}
