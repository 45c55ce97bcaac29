#pragma once
// A game on a recording board with dice that fall as the test says, and the call sequences
// that the rules produce again and again (a new game, the middle of a turn).

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/feld.h"
#include "engine/spielstand.h"
#include "engine/wuerfel.h"
#include "anzeige_protokoll.h"

namespace tarvel::test {

inline Wurf W(int a, int b, int c) {
    return Wurf{{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(c)}};
}

// All 35 fields group by group, each group by index: the order in which the table is cleared.
inline std::vector<Feld> Alle_Felder() {
    std::vector<Feld> Liste;
    for (Feldgruppe g : Alle_Gruppen)
        for (int i = 1; i <= Felder_in_Gruppe(g); ++i) Liste.push_back({g, i});
    return Liste;
}

// The three random numbers after which Wuerfel_werfen returns w: the middle of each face's
// share of [0, 1), so that the test does not depend on how the edges are rounded.
inline std::vector<double> Zahlen_fuer(const Wurf& w) {
    std::vector<double> Zahlen;
    for (int Wuerfel = 1; Wuerfel <= 3; ++Wuerfel) {
        int Seite = 0;
        for (int s = 1; s <= 6; ++s)
            if (Wuerfel_Augen(Wuerfel, s) == w(Wuerfel)) Seite = s;
        EXPECT_NE(Seite, 0) << "no face of die " << Wuerfel << " shows " << w(Wuerfel);
        Zahlen.push_back((Seite - 0.5) / 6.0);
    }
    return Zahlen;
}

template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a new game shows: the cleared table, then the amounts, then the empty history, and that
// it has begun (a later game, unless the program's first is asked for).
inline std::vector<std::string> Protokoll_Spiel_neu(Spielbeginn Art = Spielbeginn::Neues) {
    std::vector<std::string> p;
    for (Feld f : Alle_Felder()) p.push_back("Feld_zeigen(" + Text(f) + ":leer)");
    return p + std::vector<std::string>{"Einsatz_zeigen(0)", "Gewinn_zeigen(0)", "Einsatz_zeigen(0)",
                                        "Kredit_zeigen(50000)", "Spiel_Nr_zeigen(0)", "Verlauf_leeren",
                                        std::string("Spiel_begonnen") +
                                            (Art == Spielbeginn::Erstes ? "[erstes]" : "[neues]") + "(50000)"};
}

// A played turn from the throw to the credit: faces, flashes, title blink, prompt, win, credit,
// and the turn settled with the fields that flashed.
inline std::vector<std::string> Protokoll_Wurf(const Wurf& Alt, const Wurf& Neu, const std::vector<int>& Codes,
                                               std::int32_t Gewinn, std::int32_t Kredit) {
    std::vector<std::string> p{"Wurf_zeigen(" + Text(Alt) + ";" + Text(Neu) + ")"};
    std::vector<Feld> Gewinner;
    for (int c : Codes) {
        p.push_back("Feld_blinken(" + std::to_string(c) + ")");
        Gewinner.push_back(Felder[c - 1].feld);
    }
    return p + std::vector<std::string>{"Titel_blinken", "Ansage_zeigen",
                                        "Gewinn_zeigen(" + std::to_string(Gewinn) + ")",
                                        "Kredit_zeigen(" + std::to_string(Kredit) + ")",
                                        "Zug_abgerechnet(" + std::to_string(Kredit) + ")" + Text(Gewinner)};
}

// Every value of two game states, field by field.
inline void Erwarte_gleich(const Spielwerte& Ist, const Spielwerte& Soll) {
    EXPECT_EQ(Ist.Kredit, Soll.Kredit);
    EXPECT_EQ(Ist.Jeton, Soll.Jeton);
    EXPECT_EQ(Ist.Spiel_Nr, Soll.Spiel_Nr);
    EXPECT_EQ(Ist.Einsatz, Soll.Einsatz);
    EXPECT_EQ(Ist.Gewinn, Soll.Gewinn);
    for (Feld f : Alle_Felder()) {
        EXPECT_EQ(Ist.Einsatz_Feld[f], Soll.Einsatz_Feld[f]) << Text(f);
        EXPECT_EQ(Ist.Gesetzt[f], Soll.Gesetzt[f]) << Text(f);
    }
    EXPECT_EQ(Ist.Gewinn_Gruppe, Soll.Gewinn_Gruppe);
    EXPECT_EQ(Ist.Wurf, Soll.Wurf);
    EXPECT_EQ(Ist.Wurf_alt, Soll.Wurf_alt);
}

// A Spielstand whose board records everything and whose dice fall as given by Wuerfe().
struct Testspiel {
    Anzeige_Protokoll Anzeige;
    std::shared_ptr<std::deque<double>> Zahlen = std::make_shared<std::deque<double>>();
    std::shared_ptr<int> Gezogen = std::make_shared<int>(0);  // numbers taken from the source
    Spielstand Stand{Anzeige, [Zahlen = Zahlen, Gezogen = Gezogen] {
                         ++*Gezogen;
                         if (Zahlen->empty()) {
                             ADD_FAILURE() << "the dice were thrown more often than the test expected";
                             return 0.0;
                         }
                         const double r = Zahlen->front();
                         Zahlen->pop_front();
                         return r;
                     }};

    // A game just started, with an empty log.
    Testspiel() {
        Anzeige.Stand = &Stand;
        Stand.Spiel_neu();
        Anzeige.Aufrufe.clear();
    }

    const Spielwerte& Werte() const { return Stand.Werte(); }
    std::vector<std::string>& Protokoll() { return Anzeige.Aufrufe; }

    // The next throws, in this order.
    void Wuerfe(std::initializer_list<Wurf> Liste) {
        for (const Wurf& w : Liste)
            for (double r : Zahlen_fuer(w)) Zahlen->push_back(r);
    }

    // Places n chips on f with left clicks.
    void Setzen(Feld f, int n) {
        for (int i = 0; i < n; ++i) Stand.Jeton_setzen(f);
    }
};

class Tisch : public ::testing::Test, public Testspiel {};

}  // namespace tarvel::test
