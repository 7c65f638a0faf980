# velko_layer(<name> [<library>...])
#
# Makes the sources below the current folder one layer of libvelko. The libraries stay private to the layer.
function(velko_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(velko_${name} OBJECT ${sources})
    target_link_libraries(velko_${name} PRIVATE velko_headers ${ARGN})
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
