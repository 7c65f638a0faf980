# The installed framework: the library with its headers, the player with its packaged files, velko-pack, velko-backend,
# and a package configuration, so that a game's project builds its own modules only. The layout is the build's own:
# the programs in bin/ find the library in lib/ and the packaged files in assets/.

include(CMakePackageConfigHelpers)

set_target_properties(velko-player velko-pack velko-backend PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS velko velko_headers EXPORT VelkoTargets LIBRARY DESTINATION lib)
install(TARGETS velko-player velko-pack velko-backend RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION include/velko FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION assets)

set(package lib/cmake/Velko)
install(EXPORT VelkoTargets NAMESPACE Velko:: DESTINATION ${package})
write_basic_package_version_file(VelkoConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/VelkoConfig.cmake cmake/Checks.cmake cmake/Messages.cmake cmake/Modules.cmake cmake/ModuleEntry.cpp
              ${PROJECT_BINARY_DIR}/VelkoConfigVersion.cmake
        DESTINATION ${package})
