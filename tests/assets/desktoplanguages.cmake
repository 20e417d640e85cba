# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's menu and software centre show Beadmere in every language its
# windows speak: the desktop entry and the metainfo carry each translation's
# language.
# cmake -DSOURCE_DIR=... -P desktoplanguages.cmake

file(READ "${SOURCE_DIR}/assets/desktop/org.beadmere.Beadmere.desktop" entry)
file(READ "${SOURCE_DIR}/assets/desktop/org.beadmere.Beadmere.metainfo.xml" metainfo)
file(GLOB translations "${SOURCE_DIR}/translations/beadmere_*.ts")
set(faults)
foreach(translation ${translations})
    string(REGEX REPLACE ".*beadmere_([a-zA-Z_]+)\\.ts$" "\\1" code "${translation}")
    foreach(key Name GenericName Comment Keywords)
        if(NOT entry MATCHES "\n${key}\\[${code}\\]=[^\n]+")
            list(APPEND faults "the desktop entry has no ${key}[${code}]")
        endif()
    endforeach()
    foreach(element name summary)
        if(NOT metainfo MATCHES "<${element} xml:lang=\"${code}\">[^<]+</${element}>")
            list(APPEND faults "the metainfo has no ${element} in ${code}")
        endif()
    endforeach()
endforeach()
list(LENGTH translations count)
if(count LESS 1)
    list(APPEND faults "no translations found")
endif()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "${count} languages in the desktop entry and the metainfo")
