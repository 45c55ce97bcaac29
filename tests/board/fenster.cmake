# Tests of the window, its controls and animations.
