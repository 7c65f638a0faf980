# The installed framework, for a game's project:
#
#     find_package(Velko CONFIG REQUIRED)
#
# gives the library as Velko::velko, the functions velko_module and velko_messages, and VELKO_PROGRAMS, the folder of
# velko-pack, velko-player and velko-backend.

include(CMakeFindDependencyMacro)
include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)

find_dependency(fmt)
find_dependency(glm)
find_dependency(Threads)
include(${CMAKE_CURRENT_LIST_DIR}/Messages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VelkoTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Modules.cmake)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE VELKO_PROGRAMS)
cmake_path(APPEND VELKO_PROGRAMS ../../../bin)
cmake_path(NORMAL_PATH VELKO_PROGRAMS)
