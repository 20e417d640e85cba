# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into PREFIX and checks the installed tree: the files a
# desktop needs, fitting together, and a program that starts and keeps running.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DATSPI_DRIVER=a|b|c -P installcheck.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(missing)
foreach(path
        bin/beadmere
        share/beadmere/default.bsm
        share/beadmere/spanish.bsm
        share/applications/org.beadmere.Beadmere.desktop
        share/metainfo/org.beadmere.Beadmere.metainfo.xml
        share/icons/hicolor/scalable/apps/org.beadmere.Beadmere.svg
        share/man/man1/beadmere.1.gz
        share/doc/beadmere/copyright
        share/doc/beadmere/changelog.gz)
    if(NOT EXISTS "${PREFIX}/${path}")
        list(APPEND missing ${path})
    endif()
endforeach()
# The speech, SWORD and journal modules, where the program looks for them:
# the library folder of the prefix, whatever its name on this system.
foreach(module beadmere_speech beadmere_sword beadmere_journal)
    file(GLOB found "${PREFIX}/lib*/beadmere/${module}.so" "${PREFIX}/lib/*/beadmere/${module}.so")
    if(NOT found)
        list(APPEND missing "lib/beadmere/${module}.so")
    endif()
endforeach()
# The icon under the desktop id's name at each size of the theme, each PNG
# as large as the folder it lies in says (its IHDR width and height).
foreach(size 16 32 48 64 128 256)
    set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/org.beadmere.Beadmere.png")
    if(NOT EXISTS "${icon}")
        list(APPEND missing "share/icons/hicolor/${size}x${size}/apps/org.beadmere.Beadmere.png")
        continue()
    endif()
    file(READ "${icon}" header HEX OFFSET 16 LIMIT 8)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" expected "${expected}")
    string(LENGTH "${expected}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT header STREQUAL "${zeros}${expected}${zeros}${expected}")
        message(FATAL_ERROR "${icon} is not ${size}x${size}: IHDR ${header}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()
# Nothing the project does not own: no longer the icon under the old name.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(path ${installed})
    if(path MATCHES "icons/.*/beadmere[.](svg|png)$")
        message(FATAL_ERROR "an icon not named by the desktop id: ${path}")
    endif()
endforeach()

# No placeholder address anywhere the user or a software centre sees: the
# program, its files, the manual page's source and the README.
set(placeholders)
file(GLOB_RECURSE installed "${PREFIX}/*")
foreach(path ${installed} "${SOURCE_DIR}/README.md" "${SOURCE_DIR}/assets/man/beadmere.1"
        "${SOURCE_DIR}/assets/package/changelog" "${SOURCE_DIR}/cmake/packaging.cmake")
    file(STRINGS "${path}" found REGEX "example[.](org|com)")
    if(found)
        list(APPEND placeholders "${path}")
    endif()
endforeach()
if(placeholders)
    message(FATAL_ERROR "a placeholder address (example.org or example.com) in: ${placeholders}")
endif()

# --help and --version answer from a terminal without a display: with none,
# and Qt told to use X11, a window would end the program with Qt's error.
foreach(option --help --version)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                            "${PREFIX}/bin/beadmere" ${option}
                    TIMEOUT 30 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^(Usage: .*--version|Beadmere [0-9.]+\n$)")
        message(FATAL_ERROR "beadmere ${option} (${result}):\n${out}${err}")
    endif()
endforeach()
# The installed program finds the installed SWORD module, and through it
# the Bibles ./test installs.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY "${PREFIX}/bin/beadmere" --list-bibles
                TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "engKJV2006eb\tKing James Version\ten\n")
    message(FATAL_ERROR "beadmere --list-bibles (${result}):\n${out}${err}")
endif()
# The manual page reads without a warning from man's formatter.
execute_process(COMMAND man --warnings -l "${PREFIX}/share/man/man1/beadmere.1.gz"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "man beadmere (${result}):\n${err}")
endif()

# The metainfo's launchable must name the desktop file installed beside it.
execute_process(COMMAND appstreamcli validate-tree --no-net "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installed tree fails appstreamcli validate-tree:\n${out}")
endif()

# The installed program starts, finds its module, shows the chooser, and
# ends with status 0 when its Exit is pressed; one that fails to start, or
# is still running afterwards, fails the check.
string(REPLACE "|" ";" driver "${ATSPI_DRIVER}")
if(NOT driver)
    message(FATAL_ERROR "no AT-SPI driver to press Exit with")
endif()
execute_process(COMMAND ${driver} --exit "${PREFIX}/bin/beadmere" TIMEOUT 60
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installed beadmere did not end cleanly by its Exit (${result}):\n${out}")
endif()

file(REMOVE_RECURSE "${PREFIX}")
