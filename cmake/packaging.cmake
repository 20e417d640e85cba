# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed tree: cpack -G DEB in a build folder
# configured with -DCMAKE_INSTALL_PREFIX=/usr, so that the speech and SWORD modules lie
# in the multiarch library folder (a module in /usr/lib would make CPack add
# ldconfig scripts, and no public library is shipped). Build without
# BEADMERE_SANITIZE for it, or the package needs the sanitizer libraries too.
# tests/package/packagecheck.sh builds one and checks it with lintian.

set(CPACK_PACKAGE_NAME beadmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Beadmere developers")
# Debian requires a maintainer with an address; the project has no public
# one, so this is the address its commits carry, in a domain that never
# resolves. No homepage is named: there is none.
set(CPACK_PACKAGE_CONTACT "The Beadmere developers <dev@beadmere.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion for praying the rosary")
# CPack puts the summary above it.
set(CPACK_PACKAGE_DESCRIPTION
    "Beadmere leads one person through the rosary, one prayer per press of a
single button, with a picture of each mystery, a bead tracker and a decade
tracker. It is meant to be easy to read and to hear.

 * a start window that selects the mysteries of the weekday (Joyful,
   Sorrowful, Glorious, and the Luminous when asked for) and, on a
   Sunday, marks the liturgical season worked out from the date;
 * every prayer in English, Latin or Spanish, and a scripture verse with
   each press from a plain-text verse module (the World English Bible and
   the Reina-Valera 1909 are included), or one made from any Bible
   installed for SWORD;
 * Read Aloud speaks each prayer and verse, and Hands-Free goes on by
   itself;
 * zoom up to 200 %, an expanded and a small view, and a dark colour
   scheme followed from the desktop;
 * Back One Prayer undoes a press, and an unfinished rosary is offered
   again at the next start;
 * the current prayer, all prayers, the current verse and the help print
   on the default printer, or are saved as PDF;
 * the whole rosary by keyboard alone, and every control named for screen
   readers.

Help explains each feature, with the way to it by mouse and by keyboard.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries are named here rather than worked out by dpkg-shlibdeps,
# which would read the speech module too and make Qt's TextToSpeech a
# dependency: the module is loaded only when speech is first wanted, and
# without it Read Aloud says it is unavailable. tests/package/packagecheck.sh
# holds this list against dpkg-shlibdeps of the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(beadmere_libraries
    "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 5), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.1.2), libqt6widgets6 (>= 6.3.0)")
# Loaded at run time, so dpkg-shlibdeps could not see them anyway: Qt's SVG
# image plugin (pictures at a zoom the build did not draw), libcups (opened
# with the first print), FreeSans, the face of the windows, and Liberation
# Sans, which stands in for the Arial of the printouts. Qt's window system
# plugins come with libqt6gui6 itself. The journal's module links Qt SQL and
# needs its SQLite driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${beadmere_libraries}, libqt6svg6, fonts-freefont-ttf, fonts-liberation, libcups2, libqt6sql6 (>= 6.4.0), libqt6sql6-sqlite")
# Read Aloud speaks through Qt's TextToSpeech, speech-dispatcher and
# espeak-ng, which have the English, Latin and Spanish voices; without them
# the menu items say why.
# Qt's own translations give the standard dialogs' buttons in the language
# of the windows. Modules > From an Installed Bible reads SWORD's Bibles
# through the SWORD module, which alone links libsword; without it the
# window says why. On a Wayland desktop Qt's Wayland plugin lets the windows
# be the desktop's own; without it they open through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6texttospeech6 (>= 6.4.0), qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, qt6-translations-l10n, libsword1.9.0, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sword-text-kjv, sword-text-web")

configure_file(${CMAKE_CURRENT_LIST_DIR}/packageprefix.cmake.in ${PROJECT_BINARY_DIR}/packageprefix.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packageprefix.cmake)

include(CPack)
