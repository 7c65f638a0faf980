# What every target of the project is compiled and linked with.

include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)

set(VELKO_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
option(VELKO_FUZZ "Build the fuzzer, with the library's layers instrumented for it" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
# Nothing of the library's own rounds a product and a sum as one; the lock-step sources see to that themselves too, for
# a build that compiles them with other flags.
add_compile_options(-ffp-contract=off)
# Designated initialisers leave out the members whose defaults will do.
add_compile_options(-Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=lld)

if(VELKO_SANITIZE)
    add_compile_options(-fsanitize=${VELKO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELKO_SANITIZE})
endif()

# With relative paths, all checkouts on a machine share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/compile ${CCACHE} ${PROJECT_SOURCE_DIR})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
