# The lock-step layers and their tests, for a processor for which only a compiler is installed. Other libraries come as
# headers, and GoogleTest is built from its source.

set(VELKO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "The source of GoogleTest")

file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/core/*.cpp src/simulation/*.cpp src/FrameworkLockStep/*.cpp)
list(FILTER sources EXCLUDE REGEX "/src/core/crypto/")
add_library(velko STATIC ${sources} src/Log/Runtime/VLog.cpp)
target_include_directories(velko PUBLIC src)
target_compile_options(velko PUBLIC -ffp-contract=off)
target_compile_definitions(velko PUBLIC FMT_HEADER_ONLY)
target_link_libraries(velko PUBLIC Threads::Threads ${CMAKE_DL_LIBS})

set(gtest ${VELKO_GOOGLETEST_SOURCE}/googletest)
set(gmock ${VELKO_GOOGLETEST_SOURCE}/googlemock)
add_library(velko_gmock STATIC ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc ${gmock}/src/gmock_main.cc)
target_include_directories(velko_gmock SYSTEM PUBLIC ${gtest}/include ${gmock}/include PRIVATE ${gtest} ${gmock})
target_compile_options(velko_gmock PRIVATE -O0 -w)
add_library(GTest::gmock_main ALIAS velko_gmock)

add_library(velko_test_support STATIC tests/support/LogTest.cpp)
target_include_directories(velko_test_support PUBLIC tests)
target_link_libraries(velko_test_support PUBLIC velko velko_gmock)

enable_testing()
include(GoogleTest)
add_subdirectory(tests/simulation)
add_subdirectory(tests/FrameworkLockStep)
