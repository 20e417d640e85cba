# Installs the build into PREFIX and checks the installed tree: the files a
# desktop needs, fitting together, and a program that starts and keeps running.
# cmake -DBUILD_DIR=... -DPREFIX=... -DATSPI_DRIVER=a|b|c -P installcheck.cmake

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
        share/icons/hicolor/scalable/apps/beadmere.svg)
    if(NOT EXISTS "${PREFIX}/${path}")
        list(APPEND missing ${path})
    endif()
endforeach()
# The speech module, where the program looks for it: the library folder of
# the prefix, whatever its name on this system.
file(GLOB speech_module "${PREFIX}/lib*/beadmere/beadmere_speech.so" "${PREFIX}/lib/*/beadmere/beadmere_speech.so")
if(NOT speech_module)
    list(APPEND missing "lib/beadmere/beadmere_speech.so")
endif()
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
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
