# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, kept by the build: no target sees the source tree as a whole.
# Each library shows its dependents its own headers alone, under their paths
# from the top ("journal/journal.h"), in a folder of links of its own; a
# target finds only the headers of what it links, so an include that runs
# upward or sideways does not compile. The links are drawn in
# docs/ARCHITECTURE.md, which the test layers_as_drawn compares with them.

# beadmere_expose_headers(TARGET): the target's headers, for it and its dependents.
function(beadmere_expose_headers target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(exposed ${PROJECT_BINARY_DIR}/exposed/${target})
    file(REMOVE_RECURSE ${exposed})
    foreach(source ${sources})
        if(source MATCHES "\\.h$")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE absolute)
            cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
            cmake_path(GET relative PARENT_PATH parent)
            file(MAKE_DIRECTORY ${exposed}/${parent})
            file(CREATE_LINK ${absolute} ${exposed}/${relative} SYMBOLIC)
        endif()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${exposed})
    elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${exposed})
    else()
        target_include_directories(${target} PUBLIC ${exposed})
    endif()
    set_target_properties(${target} PROPERTIES BEADMERE_EXPOSED ${exposed})
    set_property(GLOBAL APPEND PROPERTY beadmere_layer_targets ${target})
endfunction()

# beadmere_headers_from(TARGET LIBRARY...): the libraries' headers without
# their code, for a module that is loaded into the program and must not carry
# a second copy of what it only describes.
function(beadmere_headers_from target)
    foreach(library ${ARGN})
        target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${library},BEADMERE_EXPOSED>)
    endforeach()
    set_property(TARGET ${target} APPEND PROPERTY BEADMERE_HEADERS_FROM ${ARGN})
endfunction()

# Writes each target's links among the layers to layers.txt, once the whole
# project has been read: "target|folder|linked...|headers only...".
function(beadmere_write_layers)
    get_property(targets GLOBAL PROPERTY beadmere_layer_targets)
    set(lines)
    foreach(target ${targets})
        get_target_property(dir ${target} SOURCE_DIR)
        cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${target} LINK_LIBRARIES)
        endif()
        get_target_property(headers ${target} BEADMERE_HEADERS_FROM)
        set(linked)
        foreach(link ${links})
            if(link IN_LIST targets)
                list(APPEND linked ${link})
            endif()
        endforeach()
        if(NOT headers)
            set(headers)
        endif()
        list(JOIN linked " " linked)
        list(JOIN headers " " headers)
        string(APPEND lines "${target}|${dir}|${linked}|${headers}\n")
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${lines}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL beadmere_write_layers)
