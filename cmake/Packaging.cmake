# The Debian package (cpack -G DEB, or scripts/package.sh): what `cmake --install` puts under
# /usr, with the software-centre metadata, the copyright file and the changelog beside it.

set(ZANDRIX_RELEASE_DATE "2026-12-16")
# The web address with exactly one closing slash, to hang page names on.
string(REGEX REPLACE "/+$" "" ZANDRIX_WEBSITE "${AboutWebsite}")
string(APPEND ZANDRIX_WEBSITE "/")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Zandrix developers <${AboutEmail}>")

# Software-centre metadata, for the window program only. Its screenshot is looked for on the
# web site: docs/main-window-2nd.png published under screenshots/.
if(BUILD_GUI)
  configure_file(packaging/zandrix.metainfo.xml.in ${DesktopAppId}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${DesktopAppId}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The copyright file in Debian's machine-readable form, its licence text taken from LICENSE:
# every line indented by one space, an empty line written as " .".
file(READ LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" grant)
string(SUBSTRING "${licence}" ${grant} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(ZANDRIX_LICENCE_TEXT " ${licence}")
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" ZANDRIX_COPYRIGHT_HOLDER "${AboutCopyright}")
configure_file(packaging/copyright.in copyright @ONLY)
set(ZANDRIX_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zandrix)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright packaging/changelog
  DESTINATION ${ZANDRIX_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zandrix developers")
set(CPACK_PACKAGE_CONTACT ${AboutEmail})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Manual pages, the changelog and the executables are made as Debian wants them in the staged
# tree, whoever installed them.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianConventions.cmake)
set(CPACK_ZANDRIX_DOCDIR ${ZANDRIX_PACKAGE_DOCDIR})
set(CPACK_STRIP_PROGRAM ${CMAKE_STRIP})

# zandrix_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZANDRIX_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (dialog buttons, the file dialog, context menus) in Dutch; the libraries' own
# dependencies are added to this by the shared-library scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# The design font, Arial, is matched by Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "solver of 2nd and 3rd degree equations
Zandrix solves one algebraic equation at a time, a quadratic or a cubic with
real coefficients, in 80-bit extended precision, and writes the equation as
understood, a sentence that classifies the roots, and the roots: real, repeated
or a complex pair. Numbers have 2 to 18 significant digits and a point or a
comma as decimal separator; the texts are English or Dutch.

The package holds the Qt window, Zandrix, and its command-line companion,
zandrix-solve, which writes the same text for scripts and batches.")

include(CPack)
