#pragma once
// What a screen reader learns of the board: short German names that say what a control is,
// descriptions that say what it holds now, and the texts it announces by themselves.

#include <QString>
#include <cstdint>

#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

// The names of the other controls stand in the board's layout table (brettlayout.h); field
// buttons and the two command buttons are named by their captions.

// A history box's name: "Verlauf Zeile 7, Würfel 3". The rows are places, not turns: the
// history fills from the bottom, then scrolls.
QString Verlaufsname(int Reihe, int Wuerfel);

// A field button's description: what wins, what it pays and what lies on it now, e.g.
// "Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: 30".
QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz);

// What a screen reader says by itself (board/ansager.h):
// a field's bet after a chip was placed, taken off or refused: "= 3, gesetzt: 20"
QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz);
// the throw as the dice land: "Wurf: 2, 8, 3"
QString Wurfansage(const Wurf& w);
// the end of a turn: "Gewinn: 20, Kredit: 50010"
QString Ergebnisansage(std::int32_t Gewinn, std::int32_t Kredit);
// a new game: "Neues Spiel, Kredit: 50000"
QString Spielansage(std::int32_t Kredit);
// all bets cleared
QString Loeschansage();

}  // namespace tarvel
