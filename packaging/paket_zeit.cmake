# CPack reads this before it makes the package (CPACK_PROJECT_CONFIG_FILE), so the time is taken
# when the package is made, not when the build was configured. Every time in the .deb (its ar
# members, the tar entries) is SOURCE_DATE_EPOCH: the one a distribution's build sets, or else
# the date of the last commit of the source, or else, in a source tree without git, noon of the
# release date. Then two builds of one commit give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  # The path "." keeps to commits of this tree: a source unpacked inside some other repository
  # has none and takes the release date.
  execute_process(COMMAND git log -1 --format=%ct -- .
                  WORKING_DIRECTORY "${CPACK_TARVEL_QUELLE}"
                  OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE ergebnis ERROR_QUIET)
  if(NOT ergebnis EQUAL 0 OR NOT zeit MATCHES "^[0-9]+$")
    set(zeit "${CPACK_TARVEL_RELEASE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${zeit}")
endif()
