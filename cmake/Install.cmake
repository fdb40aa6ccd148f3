# Install rules under the GNU directories, the pkg-config file, the CMake package and
# the Debian package (cpack -G DEB). Included last by the top-level CMakeLists.txt.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(EDP_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/exportdispatcher)
set(EDP_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ExportDispatcher)

# The installed library finds its data relative to its own directory, so any prefix,
# `cmake --install --prefix` and DESTDIR all work.
file(RELATIVE_PATH EDP_LIBDIR_TO_DATADIR "/${CMAKE_INSTALL_LIBDIR}" "/${EDP_INSTALL_DATADIR}")
target_compile_definitions(edp_soap PRIVATE EDP_LIBDIR_TO_DATADIR="${EDP_LIBDIR_TO_DATADIR}")
target_compile_definitions(edp_library PRIVATE EDP_LIBDIR_TO_DATADIR="${EDP_LIBDIR_TO_DATADIR}")

install(TARGETS exportdispatcher EXPORT ExportDispatcherTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/plugin/include/exportdispatcher.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS dispatcher-host dispatcher-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/soap/soap-namespaces.ini
              ${PROJECT_SOURCE_DIR}/src/library/traducaodevexpress.ini
        DESTINATION ${EDP_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/erp/schema.sql ${PROJECT_SOURCE_DIR}/erp/README.md
        DESTINATION ${EDP_INSTALL_DATADIR}/erp)

# CMake package: find_package(ExportDispatcher) gives ExportDispatcher::exportdispatcher.
install(EXPORT ExportDispatcherTargets NAMESPACE ExportDispatcher:: DESTINATION ${EDP_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ExportDispatcherConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/ExportDispatcherConfig.cmake
                              INSTALL_DESTINATION ${EDP_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ExportDispatcherConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ExportDispatcherConfig.cmake ${CMAKE_BINARY_DIR}/ExportDispatcherConfigVersion.cmake
        DESTINATION ${EDP_INSTALL_CMAKEDIR})

# pkg-config: the prefix is found from the file's own place (relocatable like the rest).
file(RELATIVE_PATH EDP_PCDIR_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" EDP_PCDIR_TO_PREFIX "${EDP_PCDIR_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/exportdispatcher.pc.in ${CMAKE_BINARY_DIR}/exportdispatcher.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/exportdispatcher.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Debian's documentation files of the package.
set(EDP_DEB_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/exportdispatcher)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(edp_package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${EDP_DEB_DOCDIR})

# cpack -G DEB: one package (runtime, development files and the ERP objects).
set(CPACK_PACKAGE_NAME exportdispatcher)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "Export dispatcher developers")
set(CPACK_PACKAGE_CONTACT "Export dispatcher developers <dispatcher@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "export dispatcher report plug-in for the ERP host")
set(CPACK_PACKAGE_DESCRIPTION
    "Shared library that an ERP host loads with dlopen to show and print the export\n"
    "dispatcher report, with its public header, pkg-config file and CMake package,\n"
    "the dispatcher-host and dispatcher-report programs and the ERP database objects\n"
    "(PostgreSQL) that the library relies on.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql-client")  # to load share/exportdispatcher/erp/schema.sql
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# ldconfig through the trigger; the scripts replace the ones CPack would write to call it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers
    ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
