# The Debian package: `cpack -G DEB` in a build folder (see the README).
set(CPACK_PACKAGE_NAME zunkontakter)
set(CPACK_PACKAGE_VENDOR "zunKontakter")
set(CPACK_PACKAGE_CONTACT "zunKontakter <kontakt@zunkontakter.dk>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contact manager with a Danish user interface")
set(CPACK_PACKAGE_DESCRIPTION
    "zunKontakter keeps personal contacts as plain files, one folder per contact.\n\
Each contact has a card with telephone numbers, birthday, e-mail and postal\n\
addresses, position, company and notes, a picture beside every field and a\n\
round or square contact picture made in the built-in picture chooser.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zunKontakter)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zunkontakter.dk/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the window-system plugins, the SVG icon
# engine, the SQLite driver of the search index, the fonts and the toolkit's
# Danish texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
include(CPack)
