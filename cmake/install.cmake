# What `cmake --install` puts in place, and the Debian package `make package` builds
# from it (CPack): the two programs, the desktop entry and the ".vx4" document type,
# the icon, the software-centre entry, the manual and the man pages.

include(GNUInstallDirs)

# The program's identity on the desktop: the desktop entry and the software-centre
# entry are named after the id, and the metainfo's web addresses start with the URL.
set(PALATIX_APP_ID "org.palatix.Palatix" CACHE STRING "Desktop and AppStream id of the program")
set(PALATIX_WEB_URL "https://palatix.invalid" CACHE STRING
    "Where the project publishes its pages (the metainfo's homepage and screenshot)")

set(desktop_dir ${CMAKE_SOURCE_DIR}/src/resources/desktop)
set(staged ${CMAKE_BINARY_DIR}/install-files)

install(TARGETS palatix palatix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The charts and printing library the program loads when it first needs it.
install(TARGETS palatix_output LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/palatix)
install(FILES ${desktop_dir}/palatix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${PALATIX_APP_ID}.desktop)
install(FILES ${desktop_dir}/palatix-pxvx.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES src/resources/icons/palatix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY src/resources/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/palatix/manual)

configure_file(${desktop_dir}/palatix.metainfo.xml.in ${staged}/${PALATIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${PALATIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages, with the version filled in and compressed as Debian keeps them.
set(man_pages)
foreach(page palatix palatix-cli)
  configure_file(docs/man/${page}.1 ${staged}/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${staged}/${page}.1.gz
    COMMAND gzip -9nc ${staged}/${page}.1 > ${staged}/${page}.1.gz
    DEPENDS ${staged}/${page}.1 VERBATIM)
  list(APPEND man_pages ${staged}/${page}.1.gz)
endforeach()
add_custom_target(palatix_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# ---- The Debian package: build/palatix_<version>_amd64.deb -----------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palatix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Palatix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal nutrition and health workbench")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Palatix plans and records a day of six meals from a built-in table of 643 foods and a\n"
    "food file of your own, keeps the day's intake of 28 nutrients against your\n"
    "requirements and preferred ranges, and shows it as tables and coloured bars.\n"
    "palatix-cli runs the same model without windows.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The dependencies come from the libraries the programs are linked with (shlibdeps),
# plus the one package whose plugins Qt loads at run time, which no link shows: the
# SVG icon engine and image format that draw every icon of the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)
