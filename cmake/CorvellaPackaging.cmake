# The Debian package: `cpack` in a build folder makes corvella_<version>_<arch>.deb
# from what `cmake --install` puts in place. Shared libraries are found by
# dpkg-shlibdeps; the QML modules the window loads at run time are named here,
# since no linker sees them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "corvella")
set(CPACK_PACKAGE_VENDOR "Corvella")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tip calculator and bill splitter")
# The long description as the package shows it: lines of at most 80
# characters, an empty line between paragraphs (CPack indents them).
set(CPACK_PACKAGE_DESCRIPTION [=[
Corvella works out the tip on a bill and splits the bill between several
persons. Type the bill, pick the tip on a slider and the number of persons
on a zooming strip of numbers, round the total or the share to whole
currency units, and share a plain-text receipt. The window runs natively
on X11 and on Wayland desktops.

Includes corvella-cli, the calculator from a terminal.]=])
set(CPACK_PACKAGE_CONTACT "Corvella developers <${CORVELLA_FEEDBACK_RECIPIENT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CORVELLA_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-wayland holds Qt's Wayland platform plugin: without it a Wayland
# desktop runs the app through XWayland, or not at all where there is none.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qt-labs-folderlistmodel, qml6-module-qtqml-workerscript, libqt6svg6, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-noto-color-emoji, xdg-utils")
include(CPack)
