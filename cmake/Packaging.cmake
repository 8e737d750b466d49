# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build tree (see README.md).
set(CPACK_PACKAGE_NAME ciphendo)
set(CPACK_PACKAGE_VENDOR "Ciphendo developers")
# Whoever publishes a package names themselves here; it is the Maintainer field and the
# signature of the changelog. The default address is a placeholder that lintian rejects, so
# that no package goes out without a real one (scripts/build-deb.sh asks for it).
set(CIPHENDO_PACKAGE_MAINTAINER "Ciphendo developers <ciphendo@invalid>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT "${CIPHENDO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for teaching classical cryptography")
set(CPACK_PACKAGE_DESCRIPTION [=[
Students encrypt and decrypt with five classical ciphers (Caesar shift,
substitution, Vigenère, columnar transposition, autokey), break cipher texts
with letter frequencies, digraph counts, autocorrelation, per-position
frequencies and a manual-substitution board, and do big-integer modular
arithmetic: primes, generators, discrete logarithms, text as numbers.
Teachers hand out unlock codes that open each cipher's encryption.
.
The package holds the workbench (ciphendo) and its command line
(ciphendo-cli) for preparing exercises from scripts.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CIPHENDO_HOMEPAGE}")
# Shared libraries come from dpkg-shlibdeps. Qt loads its platform plugins (xcb, wayland) at run
# time, so no library names them: without qt6-qpa-plugins the workbench cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The icon theme and MIME database are where the desktop looks; their packages refresh the
# caches by dpkg triggers, so the package needs no maintainer scripts. Wayland sessions need
# Qt's Wayland plugin for a native window, and Qt's own dialogs and buttons speak the user's
# language only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "hicolor-icon-theme, shared-mime-info, desktop-file-utils, qt6-wayland, qt6-translations-l10n")

# Debian keeps the licence statement and the changes in /usr/share/doc/PACKAGE.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ciphendo)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog
               @ONLY)
ciphendo_install_gzipped(${PROJECT_BINARY_DIR}/packaging/changelog
                         ${CMAKE_INSTALL_DATADIR}/doc/ciphendo)
# The README beside them: the manual pages send readers there for the document format, the
# course and the set-up of a school's machines.
ciphendo_install_gzipped(${PROJECT_SOURCE_DIR}/README.md ${CMAKE_INSTALL_DATADIR}/doc/ciphendo)

include(CPack)
