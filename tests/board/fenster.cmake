# Tests of the window, its controls and animations.
tarvel_board_test(brett_test brett_test.cpp brett_fixture.h)
tarvel_board_test(animation_test animation_test.cpp brett_fixture.h)
