# Drawings on the retained surface, and the history/chart state behind them.
target_sources(tarvel_board PRIVATE
  brettflaeche.h brettflaeche.cpp
  wuerfelbild.h wuerfelbild.cpp
  statistik.h statistik.cpp
)
