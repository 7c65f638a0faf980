# What every target of the project is compiled and linked with.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a co_await expression twice. "
                        "Build with clang 19: run ./dev build, or pass -DCMAKE_CXX_COMPILER=clang++-19.")
endif()

set(VELKO_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")

# A game's project that names no build type and no optimisation would build the library at -O0, unnoticed.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES AND NOT CMAKE_CXX_FLAGS MATCHES "-O")
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
    message(STATUS "Velko builds RelWithDebInfo, since no build type was given: -DCMAKE_BUILD_TYPE=Debug for -O0.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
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
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
