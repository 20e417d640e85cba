# SPDX-License-Identifier: GPL-3.0-or-later
# The README as a newcomer reads it: what Beadmere is and one picture, the
# two commands, a tour that points to Help's topics, how to uninstall and the
# licence; the developers' matter in docs/, and every link and picture of
# the documents pointing at a file that exists.
# cmake -DSOURCE_DIR=... -P readmecheck.cmake

file(READ "${SOURCE_DIR}/README.md" readme)
set(faults)

# Before the first section: the description and exactly one picture.
string(FIND "${readme}" "\n## " first_section)
string(SUBSTRING "${readme}" 0 ${first_section} opening)
string(REGEX MATCHALL "!\\[[^]]*\\]\\(" pictures "${opening}")
list(LENGTH pictures count)
if(NOT count EQUAL 1 OR NOT opening MATCHES "Beadmere is ")
    list(APPEND faults "the README does not open with what Beadmere is and one picture")
endif()
# Then the two commands, before anything else.
string(SUBSTRING "${readme}" ${first_section} -1 after_opening)
string(REGEX MATCH "^\n## [^\n]*\n([^#]|#[^#])*" commands "${after_opening}")
if(NOT commands MATCHES "\\./run" OR NOT commands MATCHES "\\./test")
    list(APPEND faults "the README's first section is not the two commands")
endif()

# The tour names each topic of the help window as its button reads.
foreach(topic "Interface" "Printing" "Preferences" "Prayer Language" "Luminous, Season" "Read Aloud" "Zoom"
        "Back, Continue" "Verse Modules" "Prayer Journal")
    if(NOT readme MATCHES "Help:[ \n][^.]*\\*${topic}\\*")
        list(APPEND faults "the tour does not point to Help's topic ${topic}")
    endif()
endforeach()
foreach(needed "apt-get purge beadmere" "install_manifest.txt" "GPL-3.0-or-later" "public domain" "COPYING"
        "docs/ARCHITECTURE.md" "docs/PERFORMANCE.md")
    string(FIND "${readme}" "${needed}" at)
    if(at EQUAL -1)
        list(APPEND faults "the README does not mention ${needed}")
    endif()
endforeach()
# The figures and the inner workings live in docs/.
foreach(moved "| figure | bare | Beadmere |" "## The code" "## Benchmark")
    string(FIND "${readme}" "${moved}" at)
    if(NOT at EQUAL -1)
        list(APPEND faults "the README still holds ${moved}")
    endif()
endforeach()
file(READ "${SOURCE_DIR}/docs/PERFORMANCE.md" performance)
file(READ "${SOURCE_DIR}/docs/ARCHITECTURE.md" architecture)
if(NOT performance MATCHES "\\| figure \\| bare \\| Beadmere \\|")
    list(APPEND faults "docs/PERFORMANCE.md lacks the benchmark's table")
endif()
foreach(needed "app/" "recitation/" "verses/" "A press" "A print" "Speech" "saved place" "A prayer language"
        "A set of mysteries" "A translation")
    string(FIND "${architecture}" "${needed}" at)
    if(at EQUAL -1)
        list(APPEND faults "docs/ARCHITECTURE.md does not cover ${needed}")
    endif()
endforeach()

# Every relative link and picture leads to a file.
foreach(document README.md docs/ARCHITECTURE.md docs/PERFORMANCE.md)
    file(READ "${SOURCE_DIR}/${document}" text)
    get_filename_component(base "${SOURCE_DIR}/${document}" DIRECTORY)
    # Brackets and semicolons would cut a CMake list, so the links are marked first.
    string(REPLACE "](" "<link>" text "${text}")
    string(REGEX REPLACE "[][;]" " " text "${text}")
    string(REGEX MATCHALL "<link>[^)#]+\\)" links "${text}")
    foreach(link ${links})
        string(REGEX REPLACE "^<link>(.*)\\)$" "\\1" target "${link}")
        if(NOT target MATCHES "^[a-z]+:" AND NOT EXISTS "${base}/${target}")
            list(APPEND faults "${document} links to ${target}, which does not exist")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
