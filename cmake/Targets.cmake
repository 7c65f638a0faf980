# velko_layer(<name> [<library>...])
#
# Makes the sources below the current folder one layer of libvelko. The libraries stay private to the layer. For the
# fuzzer, the layers alone are instrumented: it learns from what the library's readers do, and the modules and tests,
# whose sizes some tests rely on, stay as they are.
function(velko_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(velko_${name} OBJECT ${sources})
    target_link_libraries(velko_${name} PRIVATE velko_headers ${ARGN})
    if(VELKO_FUZZ)
        target_compile_options(velko_${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    target_link_libraries(velko PRIVATE velko_${name})
endfunction()

# velko_tests(<name> [<library>...])
#
# Makes the *Test.cpp files below the current folder one test program. Each case runs in a process of its own.
function(velko_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *Test.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE velko_test_support GTest::gmock_main ${ARGN})
    target_compile_options(${name}_tests PRIVATE -O0) # Builds in half the time; the library stays optimised.
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 120 LABELS ${name})
endfunction()
