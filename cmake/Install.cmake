# The package that find_package(Orvalis) finds.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvalis)
write_basic_package_version_file(OrvalisConfigVersion.cmake COMPATIBILITY SameMajorVersion)

install(TARGETS orvalis Tessaly EXPORT OrvalisTargets)
install(DIRECTORY include/orvalis TYPE INCLUDE)
install(EXPORT OrvalisTargets NAMESPACE Orvalis:: DESTINATION ${package_dir})
install(FILES
    cmake/OrvalisConfig.cmake
    cmake/FindOpenCVModules.cmake
    ${PROJECT_BINARY_DIR}/OrvalisConfigVersion.cmake
    DESTINATION ${package_dir})
