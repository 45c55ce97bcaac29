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
    // The notifications become children of `Statuszeile`, the board's status line.
    explicit Stimme(QWidget* Statuszeile);

    // Lasts as long as the returned object; see Ansager::Moment.
    [[nodiscard]] Ansager::Moment Moment() { return Ansager::Moment(*Ansager_); }

    // A chip on `Feld`, which now holds `Einsatz`; `Im_Fokus` when the field has the keyboard focus.
    void Jeton(const Felddaten& Feld, std::int16_t Einsatz, Jetonergebnis Ergebnis, bool Im_Fokus);
    void Tisch_geleert();
    // The throw is said with the turn's result (Zug_abgerechnet), as one sentence.
    void Gewuerfelt(const Wurf& w);
    // The turn's win and the new credit; `Gewinner` won with the bets in `Einsatz_Feld`.
    void Zug_abgerechnet(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner,
                         const Je_Feld<std::int16_t>& Einsatz_Feld);
    // The first game is said once the window is active (Fenster_aktiv), a new one at once.
    void Spiel_begonnen(Spielbeginn Art, std::int32_t Kredit);
    // The window is active and the screen reader has heard where the focus is; `Kredit` now.
    void Fenster_aktiv(std::int32_t Kredit);
    // A message of the status line.
    void Meldung(const QString& Text);
    // The answer to a question the player asked by key (texte.h, Fragetasten).
    void Auskunft(const QString& Text);

    // The last turn of this game in the words it was said in (throw and result), and its
    // winning fields with what each paid; Kein_Wurf() before the game's first turn.
    const QString& Letzter_Wurf() const { return Letzter_Wurf_; }
    const QString& Letzte_Gewinner() const { return Letzte_Gewinner_; }

private:
    Ansager* Ansager_;
    Wurf Wurf_{};
    QString Letzter_Wurf_;
    QString Letzte_Gewinner_;
    bool Start_offen_ = false;  // the first game has begun, and the window was not yet active
};

// Whether the running Qt sends a control's changed description with its text, so that a screen
// reader speaks the focused control's new description by itself: from Qt 6.8 on. (Qt 6.4 sends
// the object in the text's place, and Orca drops the change.) Asked of the Qt that runs, not of
// the one the program was built with: a package built with Qt 6.4 also runs on Qt 6.8.
bool Beschreibung_wird_gesprochen();

}  // namespace tarvel
