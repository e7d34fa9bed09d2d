# The user's part of the README beside the installed program, and the Debian
# package (`cpack -G DEB` in the build folder) of everything installed.

include_guard(GLOBAL)
include(GNUInstallDirs)

# The README up to its developers' section.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md korvan_readme)
string(FIND "${korvan_readme}" "\n## For developers" korvan_developers_at)
if(korvan_developers_at LESS 0)
    message(FATAL_ERROR "README.md has no \"## For developers\" section to leave out of the installed copy")
endif()
string(SUBSTRING "${korvan_readme}" 0 ${korvan_developers_at} korvan_readme)
file(WRITE ${PROJECT_BINARY_DIR}/doc/README.md "${korvan_readme}\n")
install(FILES ${PROJECT_BINARY_DIR}/doc/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvan-editor)

set(CPACK_PACKAGE_NAME korvan-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the KORVAN loudspeaker-management DSP unit")
set(CPACK_PACKAGE_DESCRIPTION
    "Finds a KORVAN unit over USB, the network or a serial port, reads every parameter and edits EQ, crossovers, gain, delay, dynamics and routing live, with response curves and level meters; stores and recalls presets and reads and writes preset and unit files.")
set(CPACK_PACKAGE_CONTACT "KORVAN editor developers <korvan-editor@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The shared libraries the program links are found by dpkg-shlibdeps; these
# are what it loads or reads by name: Qt's window-system plugins and the
# fonts its forms are drawn in (Chinese texts included).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation, fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
