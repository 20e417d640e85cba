#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built as it is shipped and checked as Debian checks
# one: tests/package/packagecheck.sh SOURCE_DIR BUILD_DIR
# Run by ./test after the tests. It builds without sanitizers or tests into
# BUILD_DIR, makes the .deb with CPack and checks it: lintian without an error
# or a warning, no maintainer scripts, the dependencies, the documents, the
# description, and (as root, when Beadmere is not installed already) that
# apt-get installs it and apt-get purge leaves nothing of it behind. Last, the
# licence line at the top of every source file.
set -euo pipefail
SOURCE=$(cd "$1" && pwd)
BUILD=$(mkdir -p "$2" && cd "$2" && pwd)
failures=0
fail() {
    echo "package check: $*" >&2
    failures=$((failures + 1))
}

# The build speaks only when it fails.
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if ! { cmake -S "$SOURCE" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
            -DBEADMERE_SANITIZE=OFF -DBEADMERE_TESTS=OFF "${launcher[@]}" &&
       cmake --build "$BUILD" --parallel "$(nproc 2>/dev/null || echo 2)" &&
       (cd "$BUILD" && rm -f ./*.deb && cpack -G DEB); } > "$BUILD/package.log" 2>&1; then
    cat "$BUILD/package.log" >&2
    echo "package check: the package could not be built" >&2
    exit 1
fi
# A build on a machine with everything present says nothing that looks like
# a fault: no compiler warning, no package CMake could not find, no warning
# from the tools the build runs.
if grep -n -E 'warning|Could NOT find|CMake Warning|XDG_RUNTIME_DIR' "$BUILD/package.log" >&2; then
    fail "the build printed warnings (above, from $BUILD/package.log)"
fi
deb=$(ls "$BUILD"/beadmere_*.deb)
field() { dpkg-deb --field "$deb" "$1"; }

# Lintian as Debian runs it, without an error or a warning.
if ! lintian --fail-on error,warning "$deb" > "$BUILD/lintian.log" 2>&1; then
    cat "$BUILD/lintian.log" >&2
    fail "lintian reports errors or warnings"
fi

# No maintainer scripts: no public library is shipped, so nothing for ldconfig.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's#^\./##' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control files beyond control and md5sums: $control"

depends=$(field Depends)
recommends=$(field Recommends)
case "$depends" in
    *qt6-qpa-plugins* | *speech* | *texttospeech* | *sword*) fail "Depends holds what is not needed to run: $depends" ;;
esac
# The libraries the program itself links, as dpkg-shlibdeps finds them, are
# all named; the speech module's own are recommended.
shlibdeps() {
    local work
    work=$(mktemp -d)
    mkdir "$work/debian" && touch "$work/debian/control"
    (cd "$work" && dpkg-shlibdeps -O "$@" 2> /dev/null | sed -n 's/^shlibs:Depends=//p' | tr ',' '\n' |
        sed 's/^ *//; s/ *(.*//')
    rm -rf "$work"
}
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
for package in $(shlibdeps -e"$unpacked/usr/bin/beadmere"); do
    case "$depends" in *"$package "* | *"$package,"* | *"$package") ;; *) fail "Depends lacks $package, which the program links" ;; esac
done
for package in $(shlibdeps -e"$(ls "$unpacked"/usr/lib/*/beadmere/beadmere_speech.so)"); do
    case "$depends, $recommends" in *"$package "* | *"$package,"* | *"$package") ;; *) fail "neither Depends nor Recommends names $package, which the speech module links" ;; esac
done
for package in $(shlibdeps -e"$(ls "$unpacked"/usr/lib/*/beadmere/beadmere_sword.so)"); do
    case "$depends, $recommends" in *"$package "* | *"$package,"* | *"$package") ;; *) fail "neither Depends nor Recommends names $package, which the SWORD module links" ;; esac
done
for package in $(shlibdeps -e"$(ls "$unpacked"/usr/lib/*/beadmere/beadmere_journal.so)"); do
    case "$depends" in *"$package "* | *"$package,"* | *"$package") ;; *) fail "Depends lacks $package, which the journal module links" ;; esac
done
for package in libqt6svg6 libqt6sql6-sqlite fonts-freefont-ttf fonts-liberation libcups2; do
    case "$depends" in *"$package"*) ;; *) fail "Depends lacks $package" ;; esac
done
for package in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng qt6-wayland; do
    case "$recommends" in *"$package"*) ;; *) fail "Recommends lacks $package" ;; esac
done
[ -z "$(field Homepage)" ] || fail "a homepage the project does not have: $(field Homepage)"

# ./run installs what running needs and no more; ./test what only the tests
# need; and what the package depends on or recommends, ./run installs too.
# shellcheck source=../../tools/setup.sh
BEADMERE_ROOT=$SOURCE . "$SOURCE/tools/setup.sh"
for package in cups-daemon poppler-utils xvfb at-spi2-core python3-pyatspi desktop-file-utils appstream lintian; do
    [[ " ${BEADMERE_PACKAGES[*]} " == *" $package "* ]] && fail "./run installs $package, which only the tests need"
    [[ " ${BEADMERE_TEST_PACKAGES[*]} " == *" $package "* ]] || fail "./test does not install $package"
done
for package in libqt6sql6-sqlite fonts-freefont-ttf fonts-liberation qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    [[ " ${BEADMERE_PACKAGES[*]} " == *" $package "* ]] || fail "./run does not install $package, which running uses"
done

# The description and the metainfo each name every feature.
description=$(field Description | tr -s ' \n' '  ')
metainfo=$(tr -s ' \n' '  ' < "$SOURCE/assets/desktop/org.beadmere.Beadmere.metainfo.xml")
for feature in Joyful Sorrowful Glorious Luminous season English Latin Spanish verse "Read Aloud" Hands-Free \
        [Zz]oom "small view" "Back One Prayer" unfinished print PDF keyboard "screen reader"; do
    grep -q -- "$feature" <<< "$description" || fail "the package's description does not name $feature"
    grep -q -- "$feature" <<< "$metainfo" || fail "the metainfo does not name $feature"
done

# The documents where Debian keeps them, packed as Debian packs them.
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's#^\./#/#')
for path in /usr/bin/beadmere /usr/share/doc/beadmere/copyright /usr/share/doc/beadmere/changelog.gz \
        /usr/share/man/man1/beadmere.1.gz /usr/share/icons/hicolor/scalable/apps/org.beadmere.Beadmere.svg \
        /usr/share/icons/hicolor/256x256/apps/org.beadmere.Beadmere.png; do
    grep -qx -- "$path" <<< "$contents" || fail "not in the package: $path"
done
for packed in usr/share/doc/beadmere/changelog.gz:assets/package/changelog usr/share/man/man1/beadmere.1.gz:assets/man/beadmere.1; do
    cmp -s "$unpacked/${packed%%:*}" <(gzip -9n -c "$SOURCE/${packed##*:}") || fail "${packed%%:*} is not gzip -9n of ${packed##*:}"
done
cmp -s "$unpacked/usr/share/doc/beadmere/copyright" "$SOURCE/assets/package/copyright" || fail "copyright differs from assets/package/copyright"

# Installed and purged through apt, nothing of it stays. Only as root, and
# never over a Beadmere the machine has installed already.
if [ "$(id -u)" -ne 0 ]; then
    echo "package check: not root, so the package is not installed and purged here" >&2
elif dpkg-query -W -f='${db:Status-Status}' beadmere 2> /dev/null | grep -q installed; then
    echo "package check: Beadmere is installed on this machine, so the package is not installed and purged here" >&2
else
    if DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" > "$BUILD/apt.log" 2>&1; then
        version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb /usr/bin/beadmere --version 2>&1 || true)
        [ "$version" = "Beadmere $(field Version)" ] || fail "installed beadmere --version says: $version"
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q beadmere >> "$BUILD/apt.log" 2>&1 || fail "apt-get purge failed"
        status=$(dpkg-query -W -f='${db:Status-Status}' beadmere 2> /dev/null || true)
        [ -z "$status" ] || [ "$status" = not-installed ] || fail "dpkg still has beadmere as $status"
        while read -r path; do
            [ -n "$path" ] || continue
            if [ -e "$path" ] && ! dpkg -S "$path" > /dev/null 2>&1; then
                fail "left after purge: $path"
            fi
        done <<< "$contents"
    else
        cat "$BUILD/apt.log" >&2
        fail "apt-get could not install the package"
    fi
fi

# Every source file names its licence.
unlicensed=$(cd "$SOURCE" && git ls-files -- '*.cpp' '*.h' '*.py' '*.sh' '*CMakeLists.txt' '*.cmake' |
    while read -r file; do
        head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
    done)
[ -z "$unlicensed" ] || fail "no SPDX-License-Identifier: GPL-3.0-or-later line at the top of: $(echo $unlicensed)"

[ "$failures" -eq 0 ] || exit 1
echo "package check: $(basename "$deb") passed"
