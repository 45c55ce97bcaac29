#pragma once
// What the rules ask of the board window. The rules call these at fixed points of their
// sequences and never read anything back; the board reads amounts from the Spielstand.
//
// The first thirteen show something. The last two show nothing: they tell the board that a
// moment of the game has passed, so that it can say so to a screen reader at the right point
// rather than guess it from the order in which it is asked to show amounts.

#include <cstdint>
#include <string_view>

#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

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

    // A played turn is settled: its win and the new credit are shown. Comes before the turn's
    // closing message and before the new game that a broken bank starts.
    virtual void Zug_abgerechnet() = 0;
    // A new game has begun and everything of it is shown: the last step of every new game.
    virtual void Spiel_begonnen() = 0;

protected:
    Brettanzeige() = default;
    Brettanzeige(const Brettanzeige&) = default;
    Brettanzeige& operator=(const Brettanzeige&) = default;
};

}  // namespace tarvel
