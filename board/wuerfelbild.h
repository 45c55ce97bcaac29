#pragma once
// The three die faces of the last throw and the values above them.

#include <QColor>
#include <array>

#include "engine/wuerfel.h"

class QLabel;

namespace tarvel {

class Brettflaeche;

// Where a die's face goes (its frame spans 220 to 780 twips right of and below the point)
// and the colour of its face and value.
struct Wuerfelplatz {
    int x;
    int y;
    QColor Farbe;
};

// Die 1 blue, die 2 red, die 3 black.
inline const std::array<Wuerfelplatz, 3> Wuerfelplaetze{{
    {8550, 4500, QColor(0, 0, 255)},
    {9380, 4500, QColor(255, 0, 0)},
    {10210, 4500, QColor(0, 0, 0)},
}};

// Takes the previous throw's faces off the surface, draws the new ones and writes the three
// values into lbl_w (lbl_w1 to lbl_w3) in the dice's colours. A previous value of 0 (no
// throw yet) takes nothing away. The caller repaints the window afterwards.
void Wurf_zeichnen(Brettflaeche& Flaeche, const Wurf& Wurf_alt, const Wurf& Wurf_neu,
                   const std::array<QLabel*, 3>& lbl_w);

}  // namespace tarvel
