// The 35 tests of a throw: their order, their conditions over every possible throw, and the
// wins they pay in a played turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/auswertung.h"
#include "engine/feld.h"
#include "engine/wuerfel.h"
#include "testspiel.h"

namespace tarvel::test {
namespace {

using G = Feldgruppe;

TEST(Felder, JedesFeldStehtGenauEinmalInDerTabelle) {
    std::set<std::pair<int, int>> Gesehen;
    for (const Felddaten& d : Felder) {
        EXPECT_GE(d.feld.Index, 1) << Text(d.feld);
        EXPECT_LE(d.feld.Index, Felder_in_Gruppe(d.feld.Gruppe)) << Text(d.feld);
        EXPECT_TRUE(Gesehen.insert({Gruppennummer(d.feld.Gruppe), d.feld.Index}).second)
            << Text(d.feld) << " twice";
    }
    for (Feld f : Alle_Felder()) {
        const int k = Feldnummer(f);
        ASSERT_GE(k, 0) << Text(f);
        EXPECT_EQ(Felder[k].feld, f);
    }
}

TEST(Auswertung, PruefungenStehenInDerReihenfolgeDerFelder) {
    for (int k = 0; k < Feld_Anzahl; ++k)
        EXPECT_EQ(Pruefungen[k].feld, Felder[k].feld) << "Blinkcode " << k + 1;
}

// The conditions as the player reads them off the board, with no knowledge of which die
// carries which value.
bool Gewinnt_laut_Regel(Feld f, const Wurf& w) {
    std::array<int, 3> d{w(1), w(2), w(3)};
    const int Summe = d[0] + d[1] + d[2];
    const auto Zwei_ergeben = [&](int s) { return d[0] + d[1] == s || d[0] + d[2] == s || d[1] + d[2] == s; };
    const auto Wie_oft = [&](int v) { return static_cast<int>(std::count(d.begin(), d.end(), v)); };
    std::sort(d.begin(), d.end());
    const int i = f.Index;
    switch (f.Gruppe) {
        case G::G2W_10: return Zwei_ergeben(i == 1 ? 3 : 17);
        case G::G2W_5: return Zwei_ergeben(i == 1 ? 5 : 15);
        case G::G3W: return i == 1 ? Summe < 15 : i == 2 ? Summe == 15 : Summe > 15;
        case G::MQ_1: return Wie_oft(i) >= 1;
        case G::MQ_2: return Wie_oft(i) >= 2;
        case G::Seq: return d == std::array<int, 3>{i, i + 1, i + 2};
        case G::Tinn: return d == std::array<int, 3>{i, i, 2 * i};
    }
    return false;
}

TEST(Auswertung, JedeBedingungGiltGenauWennDieRegelInWortenGilt) {
    // Winning throws of 216, by Blinkcode.
    constexpr std::array<int, Feld_Anzahl> Gewinnwuerfe{
        16, 16, 32, 32,                          // two-dice sums
        66, 66, 66, 66, 66, 66, 66, 66, 66,      // single values
        6,  6,  6,  6,  6,  6,  6,  6,  6,       // pairs
        101, 14, 101,                            // three-dice sums
        2,  2,  2,  2,  2,  2,  2,               // sequences
        1,  1,  1};                              // Tinns
    std::array<int, Feld_Anzahl> Gezaehlt{};
    for (int s1 = 1; s1 <= 6; ++s1)
        for (int s2 = 1; s2 <= 6; ++s2)
            for (int s3 = 1; s3 <= 6; ++s3) {
                const Wurf w = W(Wuerfel_Augen(1, s1), Wuerfel_Augen(2, s2), Wuerfel_Augen(3, s3));
                for (int k = 0; k < Feld_Anzahl; ++k) {
                    const bool Gewinnt = Pruefungen[k].bedingung.erfuellt(w);
                    EXPECT_EQ(Gewinnt, Gewinnt_laut_Regel(Pruefungen[k].feld, w))
                        << "field " << Text(Pruefungen[k].feld) << ", throw " << Text(w);
                    Gezaehlt[k] += Gewinnt;
                }
            }
    for (int k = 0; k < Feld_Anzahl; ++k)
        EXPECT_EQ(Gezaehlt[k], Gewinnwuerfe[k]) << "Blinkcode " << k + 1 << ", field " << Text(Felder[k].feld);
}

// One played turn from a fresh game: the bets, the throw, and what it must pay.
struct Wurffall {
    Wurf wurf;
    std::int16_t Jetons;           // chips on each field that carries a bet
    std::vector<Feld> Nur_auf;     // the fields with a bet; empty: all 35
    std::vector<int> Codes;        // the fields that flash, in this order
    std::array<std::int16_t, Gruppen_Anzahl> Gruppen;  // 2W_10, 2W_5, 3W, MQ_1, MQ_2, Seq, Tinn
    std::int32_t Gewinn;
};

TEST(Auswertung, WuerfeZahlenIhreFelderAus) {
    const std::vector<Wurffall> Faelle{
        // The sum 3 falls twice and is paid once; the largest win of one turn.
        {W(1, 1, 2), 9, {}, {1, 7, 8, 17, 23, 33}, {900, 0, 180, 540, 2700, 0, 18000}, 22320},
        {W(2, 1, 3), 1, {}, {1, 3, 7, 8, 12, 23, 26}, {100, 50, 20, 90, 0, 1000, 0}, 1260},
        {W(1, 3, 2), 1, {}, {1, 3, 7, 8, 12, 23, 26}, {100, 50, 20, 90, 0, 1000, 0}, 1260},
        // The sum 15 falls twice, the 6 shows on two dice: each field pays once.
        {W(6, 9, 6), 9, {}, {4, 5, 10, 14, 25}, {0, 450, 180, 540, 2700, 0, 0}, 3870},
        {W(5, 4, 6), 9, {}, {5, 9, 13, 24, 29}, {0, 0, 1350, 810, 0, 9000, 0}, 11160},
        {W(6, 3, 3), 9, {}, {5, 12, 21, 23, 35}, {0, 0, 180, 540, 2700, 0, 18000}, 21420},
        // Fields whose condition holds but which carry no bet neither win nor flash.
        {W(1, 1, 2), 0, {}, {}, {0, 0, 0, 0, 0, 0, 0}, 0},
        {W(1, 1, 2), 3, {{G::Tinn, 1}, {G::Seq, 1}}, {33}, {0, 0, 0, 0, 0, 0, 6000}, 6000},
    };
    for (const Wurffall& Fall : Faelle) {
        SCOPED_TRACE("throw " + Text(Fall.wurf) + ", " + std::to_string(Fall.Jetons) + " chips");
        Testspiel s;
        for (Feld f : Fall.Nur_auf.empty() ? Alle_Felder() : Fall.Nur_auf) s.Setzen(f, Fall.Jetons);
        const std::int32_t Einsatz = s.Werte().Einsatz;
        s.Protokoll().clear();
        s.Wuerfe({Fall.wurf});

        s.Stand.Spielzug();

        const std::vector<std::string> Erwartet =
            Protokoll_Wurf(W(0, 0, 0), Fall.wurf, Fall.Codes, Fall.Gewinn, 50000 - Einsatz + Fall.Gewinn) +
            std::vector<std::string>{"Statistik_nachfuehren(1;" + Text(Fall.wurf) + ")", "Fokus_Gag"};
        EXPECT_EQ(s.Protokoll(), Erwartet);
        EXPECT_EQ(s.Werte().Gewinn_Gruppe, Fall.Gruppen);
        EXPECT_EQ(s.Werte().Gewinn, Fall.Gewinn);
    }
}

TEST(Auswertung, NeueAuswertungBeginntBeiNull) {
    // Group wins are not carried over from the previous turn, also in groups that win nothing now.
    Testspiel s;
    for (Feld f : Alle_Felder()) s.Setzen(f, 1);
    s.Wuerfe({W(1, 1, 2), W(9, 8, 7)});
    s.Stand.Spielzug();
    s.Stand.Spielzug();
    // 9, 8, 7: "= 17", "= 15", "9", "8", "7", "> 15", "789"; no pair, no Tinn.
    EXPECT_EQ(s.Werte().Gewinn_Gruppe, (std::array<std::int16_t, Gruppen_Anzahl>{100, 50, 20, 90, 0, 1000, 0}));
    EXPECT_EQ(s.Werte().Gewinn, 1260);
}

}  // namespace
}  // namespace tarvel::test
