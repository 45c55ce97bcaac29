# Tests of the drawings and the history/chart state.
# Each runs twice: as the screen comes, and on a screen scaled by 2, so the labels and boxes
# are also grabbed at a device pixel ratio of 2 (the surface tests set their ratios themselves).
foreach(t zeichnung_test statistik_test)
  tarvel_board_test(${t} ${t}.cpp zeichnung_pixel.h)
  add_test(NAME ${t}_dpr2 COMMAND ${t})
  set_tests_properties(${t}_dpr2 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 300)
endforeach()
