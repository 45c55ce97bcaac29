#pragma once
// What the rules ask of the board window. The rules call these at fixed points of their
// sequences and never read anything back; the board reads amounts from the Spielstand.
//
// The first thirteen show something. The last four show nothing: they tell the board what a
// player's request came to and which moment of the game has passed, so that it can say so to a
// screen reader at the right point and in the right words, rather than guess it from the order
// in which it is asked to show amounts.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

// What became of a chip that the player placed on a field or took off it.
enum class Jetonergebnis : std::uint8_t {
    Gesetzt,    // placed: the field holds one chip more
    Entfernt,   // taken off: one chip less
    Feld_voll,  // refused: the field holds the most it takes
    Feld_leer,  // refused: no chip lies on the field
};

enum class Spielbeginn : std::uint8_t {
    Erstes,  // the game the program starts with
    Neues,   // every later one: from the menu, or after the bank was broken
};

class Brettanzeige {
public:
    virtual ~Brettanzeige() = default;

    virtual void Ansage(std::string_view Text) = 0;  // UTF-8 text into the status line
    virtual void Ansage_zeigen() = 0;                // the standing prompt into the status line
    virtual void Feld_zeigen(Feld f) = 0;
    virtual void Einsatz_zeigen() = 0;
    virtual void Gewinn_zeigen() = 0;
    virtual void Kredit_zeigen() = 0;
    virtual void Spiel_Nr_zeigen() = 0;
    virtual void Wurf_zeigen(const Wurf& Wurf_alt, const Wurf& Wurf_neu) = 0;
    virtual void Feld_blinken(Blinkcode Code) = 0;
    virtual void Titel_blinken() = 0;
    virtual void Statistik_nachfuehren(std::int32_t Spiel_Nr, const Wurf& w) = 0;
    virtual void Verlauf_leeren() = 0;
    virtual void Fokus_Gag() = 0;

    // A chip asked for on a field, or asked off it, with the right button, is placed, taken off
    // or refused; the field and the stake are shown. Nothing is reported for a request that the
    // rules ignore (while a turn runs, or another mouse button).
    virtual void Jeton_gemeldet(Feld f, Jetonergebnis Ergebnis) = 0;
    // The player cleared the table, and it is shown empty. (A new game clears it too, and says
    // so with Spiel_begonnen.)
    virtual void Tisch_geleert() = 0;
    // A played turn is settled: its win and the new credit are shown. `Gewinner` are the fields
    // that won, in the order in which they flashed. Comes before the turn's closing message and
    // before the new game that a broken bank starts.
    virtual void Zug_abgerechnet(std::span<const Feld> Gewinner) = 0;
    // A new game has begun and everything of it is shown: the last step of every new game.
    virtual void Spiel_begonnen(Spielbeginn Art) = 0;

protected:
    Brettanzeige() = default;
    Brettanzeige(const Brettanzeige&) = default;
    Brettanzeige& operator=(const Brettanzeige&) = default;
};

}  // namespace tarvel
