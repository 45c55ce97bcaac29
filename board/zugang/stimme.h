#pragma once
// The board's one voice: what the rules report (a chip placed, taken off or refused, the table
// cleared, a throw, a settled turn, a new game) and the status line's messages, in the words of
// texte.h, said to a screen reader through the Ansager, each once and in order.
//
// Whatever a player's request brings is one moment (Ansager::Moment): a turn's throw, its
// result, a broken bank and the new game it starts are said together when the request returns.
// The turn moves the keyboard focus to the joke button at its end, and a screen reader stops
// what it is saying when the focus moves: said after the move, nothing of the turn is cut off.

#include <QString>
#include <cstdint>
#include <span>

#include "board/zugang/ansager.h"
#include "engine/brettanzeige.h"
#include "engine/feld.h"
#include "engine/wuerfel.h"

class QWidget;

namespace tarvel {

class Stimme {
public:
    // The notifications become children of `Fenster`.
    explicit Stimme(QWidget* Fenster);

    // Lasts as long as the returned object; see Ansager::Moment.
    [[nodiscard]] Ansager::Moment Moment() { return Ansager::Moment(*Ansager_); }

    // A chip on `Feld`, which now holds `Einsatz`; `Im_Fokus` when the field has the keyboard focus.
    void Jeton(const Felddaten& Feld, std::int16_t Einsatz, Jetonergebnis Ergebnis, bool Im_Fokus);
    void Tisch_geleert();
    void Gewuerfelt(const Wurf& w);
    void Zug_abgerechnet(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner);
    void Spiel_begonnen(Spielbeginn Art, std::int32_t Kredit);
    // A message of the status line.
    void Meldung(const QString& Text);

private:
    Ansager* Ansager_;
};

// Whether the running Qt sends a control's changed description with its text, so that a screen
// reader speaks the focused control's new description by itself: from Qt 6.8 on. (Qt 6.4 sends
// the object in the text's place, and Orca drops the change.) Asked of the Qt that runs, not of
// the one the program was built with: a package built with Qt 6.4 also runs on Qt 6.8.
bool Beschreibung_wird_gesprochen();

}  // namespace tarvel
