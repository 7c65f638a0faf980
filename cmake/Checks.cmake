# What must hold of a build that compiles against the library: this project's own, and a game's against the installed
# framework.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a co_await expression twice. "
                        "Build with clang 19: run ./dev build, or pass -DCMAKE_CXX_COMPILER=clang++-19.")
endif()

# CMake takes a build type that it does not know, such as "Relase", as one without flags: -O0, unnoticed.
set(velko_build_types Debug Release RelWithDebInfo MinSizeRel)
if(CMAKE_BUILD_TYPE AND NOT CMAKE_BUILD_TYPE IN_LIST velko_build_types)
    list(JOIN velko_build_types ", " known)
    message(FATAL_ERROR "CMAKE_BUILD_TYPE is \"${CMAKE_BUILD_TYPE}\", which CMake does not know: give one of ${known}.")
endif()

# A project that names no build type and no optimisation would build at -O0, unnoticed.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES AND NOT CMAKE_CXX_FLAGS MATCHES "-O")
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
    message(STATUS "${PROJECT_NAME} builds RelWithDebInfo, since no build type was given: -DCMAKE_BUILD_TYPE=Debug "
                   "for -O0.")
endif()
