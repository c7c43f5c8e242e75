# The Debian package: `cpack -G DEB` in a build tree (scripts/package builds
# one with Debian's flags). Library dependencies come from dpkg-shlibdeps;
# the rest are what it cannot see: Qt's X11 platform plugin, which Qt loads
# at run time, and the fonts the window and the pick sheet are drawn in.
set(TUMBLEPICK_DEB_RELEASE 1)
set(TUMBLEPICK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tumblepick)

# Debian keeps a package's changelog compressed, without a time stamp.
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS packaging/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(tumblepick_changelog ALL DEPENDS ${changelog_gz})
install(FILES packaging/copyright ${changelog_gz} DESTINATION ${TUMBLEPICK_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tumblepick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumblepick)
set(CPACK_PACKAGE_VENDOR "The Tumblepick developers")
set(CPACK_PACKAGE_CONTACT "The Tumblepick developers <tumblepick@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quick picks for the Lakemark lottery games")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TUMBLEPICK_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation2")
# Where the desktop has no hicolor theme, the window uses its built-in icon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)
