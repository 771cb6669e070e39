# Installation as Debian lays out a game: the program in games/, its data
# tree in share/games/wordtanglery/, and the desktop entry, icons, AppStream
# metainfo, manual page and copyright where desktops and dpkg look for them.
# CPack turns the same rules into a .deb (tools/make-deb).

# The AppStream id, as in the metainfo's <id>: a reverse-domain name that
# names the project.
set(WT_APP_ID "org.wordtanglery.Wordtanglery")
# The desktop entry names the binary by its absolute path, under the prefix
# the files are installed to (`cmake --install --prefix DIR` too): the
# entry is written at install time, with this placeholder replaced.
set(WT_INSTALLED_BINARY "@WT_INSTALL_PREFIX@/games/wordtanglery")
set(WT_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")

install(TARGETS wordtanglery RUNTIME DESTINATION games)

# The data tree: what the game opens, nothing else. The word lists' notices
# are in the copyright file.
set(WT_DATA_DEST "${CMAKE_INSTALL_DATADIR}/games/wordtanglery")
install(DIRECTORY data/audio data/i18n DESTINATION "${WT_DATA_DEST}"
  PATTERN "COPYING*" EXCLUDE PATTERN "name.txt" EXCLUDE)
install(FILES data/icon.bmp DESTINATION "${WT_DATA_DEST}")

# One menu action per shipped language, named in that language by its
# data/i18n/<lang>/name.txt; a new language directory with a name.txt gets
# its action at the next configure. Action ids allow letters, digits and
# '-' only, so en_GB's is play-en-GB.
file(GLOB WT_LANGUAGE_NAMES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/i18n/*/name.txt")
list(SORT WT_LANGUAGE_NAMES)
set(WT_DESKTOP_ACTION_IDS "")
set(WT_DESKTOP_ACTIONS "")
foreach(name_file ${WT_LANGUAGE_NAMES})
  get_filename_component(language_dir "${name_file}" DIRECTORY)
  get_filename_component(language "${language_dir}" NAME)
  file(STRINGS "${name_file}" language_name LIMIT_COUNT 1 ENCODING UTF-8)
  string(REPLACE "_" "-" action_id "play-${language}")
  string(APPEND WT_DESKTOP_ACTION_IDS "${action_id};")
  string(APPEND WT_DESKTOP_ACTIONS
    "\n[Desktop Action ${action_id}]\nName=${language_name}\nExec=${WT_INSTALLED_BINARY} ${language}\n")
endforeach()
configure_file(packaging/wordtanglery.desktop.in "${WT_PACKAGING_OUT}/wordtanglery.desktop.in" @ONLY)
install(CODE "
  file(READ \"${WT_PACKAGING_OUT}/wordtanglery.desktop.in\" entry)
  string(REPLACE \"@WT_INSTALL_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" entry \"\${entry}\")
  file(WRITE \"${WT_PACKAGING_OUT}/wordtanglery.desktop\" \"\${entry}\")")
install(FILES "${WT_PACKAGING_OUT}/wordtanglery.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 32 48 64 128 256)
  install(FILES packaging/icons/hicolor/${size}x${size}/apps/wordtanglery.png
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES packaging/wordtanglery.metainfo.xml
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" RENAME "${WT_APP_ID}.metainfo.xml")

# Manual page and changelog compressed as Debian ships them; -n leaves out
# the name and time stamp, so two builds give the same bytes.
configure_file(packaging/wordtanglery.6.in "${WT_PACKAGING_OUT}/wordtanglery.6" @ONLY)
add_custom_command(OUTPUT "${WT_PACKAGING_OUT}/wordtanglery.6.gz"
  COMMAND gzip -9n -c "${WT_PACKAGING_OUT}/wordtanglery.6" > "${WT_PACKAGING_OUT}/wordtanglery.6.gz"
  DEPENDS "${WT_PACKAGING_OUT}/wordtanglery.6" VERBATIM)
add_custom_command(OUTPUT "${WT_PACKAGING_OUT}/changelog.gz"
  COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${WT_PACKAGING_OUT}/changelog.gz"
  DEPENDS packaging/changelog VERBATIM)
add_custom_target(wt_packaging_files ALL
  DEPENDS "${WT_PACKAGING_OUT}/wordtanglery.6.gz" "${WT_PACKAGING_OUT}/changelog.gz")
install(FILES "${WT_PACKAGING_OUT}/wordtanglery.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES packaging/copyright "${WT_PACKAGING_OUT}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES packaging/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
  RENAME wordtanglery)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordtanglery)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Wordtanglery maintainers <maintainers@users.noreply.c-seed-03e3f84d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "anagram game: find every word hidden in seven letters")
# CPack puts the summary in front of the description as its first line.
set(CPACK_PACKAGE_DESCRIPTION "Each game of Wordtanglery draws a random seven-letter word, scrambles its
letters and gives you five minutes to find every word of three or more
letters that they spell. Type letters or click the tiles to build a guess.
A seven-letter word carries your score into the next game; finding every
word doubles the points of the game.
.
Word lists are included for British and American English, German,
Italian, French and Spanish.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps names the classic SDL 1.2, which the compatibility library
# also provides. Prefer that one: the game is tested on it, and only it
# gives the error dialog (through the SDL2 it runs on) and window scaling.
# The game's texts are drawn in DejaVu Sans, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl1.2-compat-shim | libsdl1.2debian (>= 1.2.15), fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# The desktop entry names the binary by its absolute path: package it where
# it was configured to go.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include(CPack)
