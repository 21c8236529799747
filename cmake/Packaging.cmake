# A Debian package of what `cmake --install` lays out; scripts/package builds it with CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ardentide)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ardentide developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "save-state editor for the SNES game Ardentide")
# Lines of the long description, wrapped as Debian's control files want them ("." is an empty one).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Opens an emulator save state of the SNES role-playing game Ardentide and"
    "changes the values of the running game: money, food, play time, the era,"
    "the battles, the enemies' hit points and the five party slots with"
    "character, name, portrait, level, hit points, statistics, experience and"
    "equipment. It reads the states of ZSNES, Snes9x, RetroArch, bsnes and"
    "Mesen 2, writes only the values that changed and keeps a backup of every"
    "file it saves."
    "."
    "The package holds the Qt window (ardentide), the command-line tool"
    "(ardentide-cli), their man pages, a desktop menu entry and the file types"
    "of the emulators' save states.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/data/copyright)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # ardentide_<version>_<architecture>.deb
set(ARDENTIDE_MAINTAINER "The Ardentide developers <ardentide@example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ARDENTIDE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ARDENTIDE_HOMEPAGE})
# Depends comes from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
