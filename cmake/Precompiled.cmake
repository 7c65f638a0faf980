# Parsing the standard library's headers and those of the libraries that most sources include is a large part of
# compiling each source. A build with VELKO_PRECOMPILE parses them once for each kind of target, and starts each of the
# kind's sources from the result, which is the same as including them first. ON does so for every kind; LIBRARY, as the
# dev build does, only for the kinds of the library's layers. Those are the sources that clang-tidy reads, each from its
# own includes alone, as a game's build would, so one that leaves out an include fails there; the dev build compiles the
# test programs from their own includes.
#
# A kind's headers are compiled by a target of their own, with the options that every target of the kind has. A target
# may add definitions and include folders to those, but no option that changes the language, which the compiler
# refuses: so every source of such a build is compiled for threads, as SDL_mixer's flags ask of the host layer.

set(VELKO_PRECOMPILE OFF CACHE STRING "Parse the common headers once for each kind of target: OFF, LIBRARY or ON")
set_property(CACHE VELKO_PRECOMPILE PROPERTY STRINGS OFF LIBRARY ON)
if(VELKO_PRECOMPILE)
    add_compile_options(-pthread)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
endif()

# What most sources read. None of it defines a variable, which would add work to the start of every program. (Adding
# the headers of streams and of glm's matrices made the build no faster.)
set(VELKO_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <functional> <limits> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <fmt/format.h> <glm/fwd.hpp>)

# velko_precompile_kind(<kind> HEADERS <header>... [OPTIONS <option>...] [LIBRARIES <library>...])
#
# Makes the headers of a kind of target, compiled with the options and the usage requirements of the libraries that
# all of its targets have. Targets of the kind are executables when EXECUTABLE is given, and libraries otherwise.
function(velko_precompile_kind kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "EXECUTABLE" "" "HEADERS;OPTIONS;LIBRARIES")
    # LIBRARY leaves out the kinds of programs.
    if(NOT VELKO_PRECOMPILE OR (arg_EXECUTABLE AND VELKO_PRECOMPILE STREQUAL "LIBRARY"))
        return()
    endif()
    add_library(velko_precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(velko_precompiled_${kind} PRIVATE ${arg_HEADERS})
    target_compile_options(velko_precompiled_${kind} PRIVATE ${arg_OPTIONS})
    target_link_libraries(velko_precompiled_${kind} PRIVATE ${arg_LIBRARIES})
    if(arg_EXECUTABLE)
        # An object library is compiled as for a shared library; a program's sources are compiled as for a program.
        set_target_properties(velko_precompiled_${kind} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(velko_precompiled_${kind} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    endif()
endfunction()

# velko_precompiled(<target> <kind>)
#
# Starts each source of the target from the headers of the kind, where the build makes them. The compiler needs only the
# precompiled file, which the sources depend on. (CMake's own reuse of precompiled headers would also name the header it
# was made from, by a path that would keep checkouts from sharing the compiler cache.)
function(velko_precompiled target kind)
    if(NOT TARGET velko_precompiled_${kind})
        return()
    endif()
    get_target_property(folder velko_precompiled_${kind} BINARY_DIR)
    set(precompiled ${folder}/CMakeFiles/velko_precompiled_${kind}.dir/cmake_pch.hxx.pch)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${precompiled}")
    # At the end of the folder, so that the sources added to the target later, such as its messages, wait for it too.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL velko_wait_for_precompiled [[${target}]] [[${precompiled}]])")
endfunction()

function(velko_wait_for_precompiled target precompiled)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${precompiled})
endfunction()
