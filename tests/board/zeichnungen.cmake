# Tests of the drawings and the history/chart state.
