# The Debian package (cpack -G DEB in the build folder, see scripts/package.sh).
set(LUDORA_MAINTAINER "Ludora developers <developers@ludora.example.org>" CACHE STRING
    "Maintainer named in the Debian package")

# Debian wants the notices and a compressed changelog in /usr/share/doc/ludora.
set(doc ${CMAKE_CURRENT_BINARY_DIR}/doc)
file(READ ${CMAKE_SOURCE_DIR}/LICENSES.md licenses)
file(WRITE ${doc}/copyright
    "Ludora, a learning suite for children.\n"
    "Copyright: the Ludora developers.\n\n"
    "The third-party works it contains or uses, with their licenses, follow.\n"
    "On Debian systems the full texts of the GNU licenses named there are in\n"
    "/usr/share/common-licenses/ (GPL-3, LGPL-2, LGPL-2.1, LGPL-3).\n\n"
    "${licenses}")
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${doc}/changelog.Debian.gz
    COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${doc}/changelog.Debian.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
add_custom_command(OUTPUT ${doc}/ludora.1.gz
    COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/linux/ludora.1 > ${doc}/ludora.1.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/linux/ludora.1)
add_custom_target(package-docs ALL DEPENDS ${doc}/changelog.Debian.gz ${doc}/ludora.1.gz)
install(FILES ${doc}/copyright ${doc}/changelog.Debian.gz DESTINATION share/doc/ludora)
install(FILES ${doc}/ludora.1.gz DESTINATION share/man/man1)
# Built by the project, not uploaded to Debian: there is no bug for it to close.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/ludora.lintian-overrides
    DESTINATION share/lintian/overrides RENAME ludora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ludora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LUDORA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning games for children from one to twelve")
set(CPACK_PACKAGE_DESCRIPTION
    "Ludora is a learning suite for children: picture recognition, Chinese,
English, mathematics, puzzles, creative work and music, each screen an
animated scene with speech, music and sound effects.

It works offline, shows no adverts and needs no account. Each user of the
computer keeps their own settings and profile.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUDORA_HOMEPAGE})
# Libraries the program links come from dpkg-shlibdeps; these it loads by
# name at run time: the sound libraries, the display plugins, the QML modules
# of the movies, the Chinese font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsndfile1, qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript, fonts-noto-cjk")
include(CPack)
