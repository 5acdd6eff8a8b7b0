# The Debian package `quillbarn`, made by `cpack` in the build directory from what `cmake --install`
# installs; its dependencies are read off the two programs by dpkg-shlibdeps.
set(QUILLBARN_MAINTAINER "匠匣工作室 <hello@quillbarn.example>")

# Debian's changelog of a native package, dated the day of the release.
execute_process(COMMAND date -u -R -d "${QUILLBARN_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE QUILLBARN_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(quillbarn_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLBARN_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop toolbox of small offline tools, with a CLI
Quillbarn (匠匣) gathers ${QUILLBARN_TOOL_COUNT} small tools in one window: JSON and YAML
conversion, SQL, XML, HTML and CSS formatting, JWT decoding, digests, HMAC,
AES, passwords, UUIDs and QR codes, JSONPath, XPath and regular expression
testing, Markdown preview, text comparison, image compression and an eye-rest
reminder. Everything runs locally and offline.
.
quillbarn-cli runs the same commands from a terminal, with the same messages.")
include(CPack)
