#pragma once
// The 35 tests of a throw, in evaluation order. A test's position is its field's Blinkcode.

#include <array>

#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

// One winning condition, written on the dice that can carry its values: each value stands on
// exactly two dice, so a single value or a pair is tested on those two, and a sequence or a
// Tinn in the only orders in which the dice can show it.
struct Bedingung {
    enum class Art : std::uint8_t {
        Summe_zweier,    // some two dice add up to Zahl
        Einer_auf,       // die a or die b shows Zahl
        Pasch_auf,       // die a and die b show Zahl
        Summe_unter,     // the three dice add up to less than Zahl
        Summe_gleich,    // ... to exactly Zahl
        Summe_ueber,     // ... to more than Zahl
        Reihenfolge,     // the throw is Folge_1 or Folge_2, die by die
    };
    Art art{};
    int Zahl = 0;
    int Wuerfel_a = 0, Wuerfel_b = 0;
    Wurf Folge_1{}, Folge_2{};

    bool erfuellt(const Wurf& w) const;
};

struct Pruefung {
    Feld feld;
    Bedingung bedingung;
};

// Pruefungen[k - 1] is the test with Blinkcode k; its field is Felder[k - 1].feld.
extern const std::array<Pruefung, Feld_Anzahl> Pruefungen;

}  // namespace tarvel
