# What the Debian package carries beside the program, installed by a plain
# `cmake --install` too: the copyright file, the changelog and lintian's
# overrides, from debian/, where the package is built (debian/rules).
set(TUMBLEPICK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tumblepick)

# Debian keeps a package's changelog compressed, without a time stamp.
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${changelog_gz}
  DEPENDS debian/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(tumblepick_changelog ALL DEPENDS ${changelog_gz})
install(FILES debian/copyright ${changelog_gz} DESTINATION ${TUMBLEPICK_DOC_DIR})
install(FILES debian/tumblepick.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tumblepick)
