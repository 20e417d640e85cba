# A Debian package of the installed tree: cpack -G DEB in a build folder.
# Build without BEADMERE_SANITIZE for it, or the package needs the sanitizer
# libraries too.

set(CPACK_PACKAGE_NAME beadmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Beadmere developers")
set(CPACK_PACKAGE_CONTACT "The Beadmere developers <beadmere@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://beadmere.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion for praying the rosary")
set(CPACK_PACKAGE_DESCRIPTION
    "Beadmere leads one person through the rosary, one prayer per press of a
single button, with pictures of the mysteries, a bead tracker and a decade
tracker. Each prayer is shown in English, Latin or Spanish, a scripture verse
comes with each press, and prayers, verses and help can be printed.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window system
# plugins, Qt's SVG image plugin (pictures at a zoom the build did not draw),
# libcups (opened with the first print), FreeSans, the face of the windows,
# and Liberation Sans, which stands in for the Arial of the printouts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-freefont-ttf, fonts-liberation, libcups2")
# Read Aloud speaks through speech-dispatcher and espeak-ng, which have the
# English, Latin and Spanish voices; without them the menu items say why.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")

include(CPack)
