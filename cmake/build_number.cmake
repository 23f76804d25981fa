# Writes the game's build number, the number of commits of the source, into OUTPUT as VELMORA_BUILD_NUMBER.
# Run at every build; the file changes only with the number, so only the about window compiles again. Outside
# a git checkout (or without git) the number is empty and the about window shows the version alone.
#   cmake -DSOURCE_DIR=<source> -DOUTPUT=<header> -P build_number.cmake
execute_process(COMMAND git -c safe.directory=* -C "${SOURCE_DIR}" rev-list --count HEAD
    OUTPUT_VARIABLE count RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT result STREQUAL "0" OR NOT count MATCHES "^[0-9]+$")
    set(count "")
endif()
set(text "// Written by cmake/build_number.cmake at every build.\n#pragma once\n#define VELMORA_BUILD_NUMBER \"${count}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
