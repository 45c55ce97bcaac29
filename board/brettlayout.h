#pragma once
// Where everything stands on the board, in twips, with its colours and fonts. The window builds
// its controls from these tables; nothing here is computed at run time except by the rules noted.

#include <QColor>
#include <QFont>
#include <QRect>
#include <array>
#include <optional>
#include <string_view>

#include "engine/feld.h"

namespace tarvel::layout {

inline constexpr int Brett_Breite = 11250;  // client area below the menu bar
inline constexpr int Brett_Hoehe = 7305;
inline const QColor Hintergrund{0, 128, 0};
inline const QColor Einsatzfarbe{149, 0, 149};     // a field that carries a bet
inline const QColor Blitzfarbe{200, 0, 200};       // first phase of a winner's flash
inline const QColor Gelb{255, 255, 0};             // second phase of every flash
inline const QColor Rot{255, 0, 0};                // first phase of the joke flash
inline const QColor Gag_Farbe{128, 128, 255};      // the joke button at rest

// The eight coloured areas under the controls; Shape1 lies beneath the other seven.
struct Form {
    std::string_view Name;
    int Links, Oben, Breite, Hoehe;
    QColor Fuellung;
};
extern const std::array<Form, 8> Formen;

// What the fields of one group share.
struct Gruppenbild {
    std::string_view Knopfname;    // button array
    std::string_view Etikettname;  // bet label array
    int Knopf_Breite, Knopf_Hoehe;
    int Form;  // index into Formen of the group's area; a bet label has the area's colour
    std::optional<QColor> Etikett_Schrift;  // none: the system's button-text colour
};
// Indexed by Gruppennummer.
extern const std::array<Gruppenbild, Gruppen_Anzahl> Gruppenbilder;
// The background of a bet label: its group's area colour, so that only the number stands out.
QColor Etikett_Grund(const Gruppenbild& g);

// Top left corner of each field button, in the order of the field table (Blinkcode order).
struct Platz {
    int Links, Oben;
};
extern const std::array<Platz, Feld_Anzahl> Feldplaetze;

// Where an arrow key goes from field `Feldnummer` within its group's area, as the fields lie
// there: Left and Right to the nearest field of the same row, Up and Down to the nearest of the
// same column, Home and End to the area's first and last field. At the area's edge the field
// stays where it is; any other key leaves it too.
int Feldnachbar(int Feldnummer, Qt::Key Taste);

inline constexpr int Etikett_Seite = 255;
// A bet label sits at its button's bottom right corner, its leftmost 15 twips under the button.
QRect Knopf_Rechteck(int Feldnummer);
QRect Etikett_Rechteck(int Feldnummer);

// The other controls.
enum class Art { Etikett, Textfeld, Knopf, Farbknopf };
struct Schriftbild {
    double Punkte = 8.25;
    bool Fett = false;
    bool Kursiv = false;
};
struct Steuerelement {
    std::string_view Name;  // object name, exactly the control's name (UTF-8)
    Art art;
    int Links, Oben, Breite, Hoehe;
    std::optional<QColor> Grund;    // none: the system's colour for that kind of control
    std::optional<QColor> Schrift;  // none: the system's text colour
    Schriftbild Schriftart;
    Qt::Alignment Ausrichtung;
    std::string_view Beschriftung;  // UTF-8
    // What a screen reader calls it (UTF-8): short German, what the control is. Empty where the
    // caption says it already ("Würfeln"), or where the board names it by what it shows (the
    // status line, a status bar named by its message).
    std::string_view Zugangsname = {};
};
extern const std::array<Steuerelement, 15> Steuerelemente;

// History box i (1..3) of row r (1 = top .. 7 = bottom).
QRect Verlauf_Rechteck(int Reihe, int Wuerfel);
inline constexpr int Verlauf_Reihen = 7;

// Emblem: centre and radius, drawn at every repaint.
inline constexpr float Emblem_X = 10700, Emblem_Y = 6750, Emblem_R = 200;

// The part of the client area that the drawings reach, in logical pixels: the die faces (from
// x = 8550 twips), the chart (from 8650) and the emblem all lie in the right-hand strip. The
// retained surface covers only this strip, a quarter of the board's memory for it.
QRect Zeichenbereich();

}  // namespace tarvel::layout
