# Drawings on the retained surface, and the history/chart state behind them.
