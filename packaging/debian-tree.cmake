# Run by CPack after the install into its staging folder, before the package
# is made: Debian keeps manual pages and changelogs compressed, and every
# package carries a changelog.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE man_pages "${root}/*/share/man/man6/*.6")
foreach(page ${man_pages})
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB doc_dirs "${root}/*/share/doc/${CPACK_PACKAGE_NAME}")
execute_process(COMMAND date -u -R -d "${CPACK_BLOCKBOAT_RELEASE_DATE}"
  OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(dir ${doc_dirs})
  file(WRITE "${dir}/changelog.Debian"
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium

  * Version ${CPACK_PACKAGE_VERSION}, packaged from the game's own build.

 -- ${CPACK_PACKAGE_CONTACT}  ${when}
")
  execute_process(COMMAND gzip -9nf "${dir}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
