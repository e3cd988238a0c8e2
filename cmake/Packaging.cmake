# The Debian package (scripts/package.sh): build/corvane-calculator_<version>_amd64.deb holding both
# programs, the data, the desktop entry, the icons, the metainfo and the man pages.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "corvane-calculator")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane <support@corvane.com.au>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "probate costs, NSW intestacy and super death benefit tax")
set(CPACK_PACKAGE_DESCRIPTION
  "A calculator for estate practitioners in New South Wales, with three tools:
the maximum professional fee, GST and Supreme Court filing fee for a grant of
probate, with a one-page PDF estimate; who takes what on an intestacy under
Chapter 4 of the Succession Act 2006 (NSW); and the tax on a lump-sum
superannuation death benefit under Division 302 ITAA 1997.

The desktop app is corvane-calculator; the corvane command-line tool gives the
same results for scripts and batch work.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.corvane.com.au/")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps. What Qt loads at run time is not
# linked and has to be named: the QML modules the screens import (with the modules those import
# in turn), the SVG image plugin for the icons, and the fonts the PDFs are set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, \
qml6-module-qt-labs-folderlistmodel, qml6-module-qtqml-workerscript, qml6-module-qtqml-models, libqt6svg6, \
fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
