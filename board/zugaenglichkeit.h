#pragma once
// What a screen reader learns of the board: short German names that say what a control is,
// descriptions that say what it holds now, and the texts it announces by themselves.

#include <QString>
#include <cstdint>

#include "engine/feld.h"
#include "engine/wuerfel.h"

class QWidget;

namespace tarvel {

// Names the board's controls whose caption says nothing (text boxes, die labels, the status
// line, the joke button). Field buttons and the two command buttons are named by their captions.
void Namen_vergeben(QWidget* Brett);

// A field button's description: what wins, what it pays and what lies on it now, e.g.
// "Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: 30".
QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz);

// "Wurf: 2, 8, 3"
QString Wurfansage(const Wurf& w);

// Tells assistive technology that `Quelle` has something new to say, also when it says the
// same as last time. The control's name says what it is ("Statuszeile"), so the text becomes
// its description and goes out as one description change, which a screen reader reads back;
// Qt from 6.8 on also sends it as an announcement, spoken wherever the focus is.
void Ansagen(QWidget* Quelle, const QString& Text);

}  // namespace tarvel
