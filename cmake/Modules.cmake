# velko_module(<name> [ALIAS <second name>] <source>...)
#
# Builds a hot-update module from these sources into modules/<name>.so of the current build folder, where velko-pack
# takes it from. The module is loaded under the name of that file.
function(velko_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" ALIAS "")
    set(sources ${module_UNPARSED_ARGUMENTS})
    if(NOT sources)
        # Most often a glob that matched nothing, such as a folder of another name.
        message(FATAL_ERROR "velko_module(${name}) was given no sources.")
    endif()
    add_library(${name} MODULE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ModuleEntry.cpp ${sources})
    target_compile_definitions(${name} PRIVATE VELKO_MODULE_ALIAS="${module_ALIAS}")
    target_link_libraries(${name} PRIVATE Velko::velko)
    # Each load has its own vtables for the templates that it instantiates, such as an event's pool. Without this, a
    # dynamic_cast to a final class compares their addresses, and fails on an object that an earlier load has made.
    target_compile_options(${name} PRIVATE -fno-assume-unique-vtables)
    if(NOT VELKO_SANITIZE)
        target_link_options(${name} PRIVATE -Wl,-z,defs)
    endif()
    # The library is loaded already when a module arrives, so a module carries no path of the machine that built it.
    set_target_properties(${name} PROPERTIES PREFIX "" SKIP_BUILD_RPATH ON
                                             LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/modules)
endfunction()
