# The Debian package, built by `cpack -G DEB` (scripts/package). Its dependencies on shared
# libraries come from dpkg-shlibdeps over the binaries actually linked (Debian's libqt6gui6 holds
# the X11 platform plugin); Qt's Russian texts are data that no binary links, so they are named.
set(CPACK_PACKAGE_NAME zolta-tickets)
set(CPACK_PACKAGE_VENDOR "zolta-tickets developers")
set(CPACK_PACKAGE_CONTACT "zolta-tickets developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "attendance and ticket income forecast for a ZOLTA football club")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for the managers of a club in the online football-manager game ZOLTA.
From the club's recent home matches it forecasts how many spectators will come to the next home
match and what the ticket income will be, so that the manager can choose a ticket price.
The package holds the program (zolta-tickets), its menu entry and the headless script runner
(zolta-script).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The workbook export opens libxlsxwriter itself, so the libraries read from the programs miss it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, ${ZOLTA_XLSXWRITER_PACKAGE}")
# The window's fixed layout is drawn for a font with Arial's widths (window_font).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35 | fonts-liberation2 | fonts-liberation")

include(CPack)
