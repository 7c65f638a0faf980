# For the fuzzer, the layers alone are instrumented: it learns from what the library's readers do, and the modules and
# tests, whose sizes some tests rely on, stay as they are. So too for the build that `./dev check` reads the library's
# interface from, whose layers describe every type in full, a standard container's items too.
option(VELKO_FULL_TYPES "Give the library's layers the debug information of every type in full" OFF)
set(VELKO_LAYER_OPTIONS $<$<BOOL:${VELKO_FUZZ}>:-fsanitize=fuzzer-no-link> $<$<BOOL:${VELKO_FULL_TYPES}>:-fstandalone-debug>)
# The test programs build in half the time; the library stays optimised.
set(VELKO_TEST_OPTIONS -O0)

# velko_layer(<name> [<library>...])
#
# Makes the sources below the current folder one layer of libvelko. The libraries stay private to the layer. Its sources
# start from the precompiled headers of its own name, where there are such, and else from those of all layers.
function(velko_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(velko_${name} OBJECT ${sources})
    target_link_libraries(velko_${name} PRIVATE velko_headers ${ARGN})
    target_compile_options(velko_${name} PRIVATE ${VELKO_LAYER_OPTIONS})
    if(TARGET velko_precompiled_${name})
        velko_precompiled(velko_${name} ${name})
    else()
        velko_precompiled(velko_${name} layer)
    endif()
    target_link_libraries(velko PRIVATE velko_${name})
endfunction()

# velko_tests(<name> [<library>...] [LONG <case>...])
#
# Makes the *Test.cpp files below the current folder one test program. Each case runs in a process of its own. The
# LONG cases start before the others, so that none of them is still running when the rest have ended: a build folder
# that has run the tests before knows how long each took, and a new one knows only these. A name that is no case's
# changes nothing.
function(velko_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LONG")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *Test.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE velko_test_support GTest::gmock_main ${arg_UNPARSED_ARGUMENTS})
    target_compile_options(${name}_tests PRIVATE ${VELKO_TEST_OPTIONS})
    velko_precompiled(${name}_tests test)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 120 LABELS ${name})
    if(arg_LONG)
        # Read after the cases have been listed.
        set(first ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_long.cmake)
        file(CONFIGURE OUTPUT ${first} CONTENT "set_tests_properties(${arg_LONG} PROPERTIES COST 1000)\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${first})
    endif()
endfunction()

# velko_built_path(<name> <path> <source>...)
#
# Gives the sources the definition <name>: the path, which may name a target's file, as seen from the folder of the
# build's programs. That is the same in every checkout, so that the compiler cache serves the sources to any of them;
# a program finds the whole path from the folder that it runs from (`ProgramFolder` in support/Program.h).
function(velko_built_path name path)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS
                 ${name}="$<PATH:RELATIVE_PATH,${path},${CMAKE_RUNTIME_OUTPUT_DIRECTORY}>")
endfunction()
