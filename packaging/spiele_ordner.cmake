# CPack runs this in the package's staging folder before it builds the .deb.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
# Debian keeps games in /usr/games (policy 11.11), while `cmake --install` puts the program in
# bin/ like any other.
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tarvel" "${usr}/games/tarvel")
file(GLOB uebrig "${usr}/bin/*")
if(NOT uebrig)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
# What Debian's own packaging strips besides the symbols: the compiler's version notes.
execute_process(COMMAND "${CPACK_TARVEL_STRIP}" --remove-section=.comment --remove-section=.note "${usr}/games/tarvel"
                COMMAND_ERROR_IS_FATAL ANY)
