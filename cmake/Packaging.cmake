# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` puts under /usr.
set(CPACK_PACKAGE_NAME tilvora)
set(CPACK_PACKAGE_VENDOR "The Tilvora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TILVORA_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(TILVORA_PACKAGE_MAINTAINER "The Tilvora developers <developers@tilvora.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TILVORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces that the windows' texts are measured against.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
# The summary is the synopsis; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tilvora is gaple for one person: block dominoes with the 28 cards of a
double-six set, played against the computer in one window. It has two
computer levels, tips for the present situation, a guided game that shows
how to play, and statistics of won and lost games.

The package also holds tilvora-cli, the same game without a window, for
scripts, bots and replays.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
