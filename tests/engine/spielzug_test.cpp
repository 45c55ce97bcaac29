// The turn: its four outcomes, what it keeps from turn to turn, and that nothing can enter
// the rules while it runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/feld.h"
#include "engine/spielstand.h"
#include "testspiel.h"

namespace tarvel::test {
namespace {

using G = Feldgruppe;
using Aufrufliste = std::vector<std::string>;

class Spielzug : public Tisch {};

enum class Ausgang { Abgewiesen, Weiter, Gesprengt, Verspielt };

struct Zugfall {
    const char* Was;
    std::int32_t Kredit;         // before the turn
    Wurf wurf;
    Ausgang Erwartet;
    std::int32_t Kredit_danach;  // as the turn shows it, before any new game
};

TEST_F(Spielzug, EndetJeNachKreditAufEineVonVierArten) {
    // One chip on the single value 1: 1, 3, 2 pays 30 (20 more than the stake), 2, 3, 4 loses it.
    const Feld Einsatzfeld{G::MQ_1, 1};
    const Wurf Treffer = W(1, 3, 2), Niete = W(2, 3, 4);
    const std::vector<Zugfall> Faelle{
        {"stake above credit", 0, Treffer, Ausgang::Abgewiesen, 0},
        {"stake equal to credit", 10, Treffer, Ausgang::Weiter, 30},
        {"exactly 1000000 afterwards", 999980, Treffer, Ausgang::Weiter, 1000000},
        {"one chip above 1000000", 999990, Treffer, Ausgang::Gesprengt, 1000010},
        {"exactly one chip left", 20, Niete, Ausgang::Weiter, 10},
        {"nothing left", 10, Niete, Ausgang::Verspielt, 0},
    };
    for (const Zugfall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        Testspiel s;
        s.Setzen(Einsatzfeld, 1);
        s.Stand.Werte_fuer_Test().Kredit = Fall.Kredit;
        s.Stand.Werte_fuer_Test().Spiel_Nr = 4;  // under way: the number must rise, not restart
        s.Wuerfe({Fall.wurf});
        const Spielwerte Vorher = s.Werte();
        s.Protokoll().clear();

        s.Stand.Spielzug();

        const std::int32_t Gewinn = Fall.wurf == Treffer ? 30 : 0;
        const Aufrufliste Zug =
            Protokoll_Wurf(W(0, 0, 0), Fall.wurf, Gewinn ? std::vector<int>{8} : std::vector<int>{}, Gewinn,
                           Fall.Kredit_danach);
        Spielwerte Soll = Vorher;
        switch (Fall.Erwartet) {
            case Ausgang::Abgewiesen:
                // Nothing else: no throw, no value changed.
                EXPECT_EQ(s.Protokoll(), Aufrufliste{"Ansage(Einsatz zu hoch)"});
                EXPECT_EQ(*s.Gezogen, 0);
                break;
            case Ausgang::Weiter:
                EXPECT_EQ(s.Protokoll(), (Zug + Aufrufliste{"Statistik_nachfuehren(5;" + Text(Fall.wurf) + ")",
                                                          "Fokus_Gag"}));
                Soll.Kredit = Fall.Kredit_danach;
                Soll.Spiel_Nr = 5;
                break;
            case Ausgang::Gesprengt:
                EXPECT_EQ(s.Protokoll(), Zug + Aufrufliste{"Ansage(Sie haben die Bank gesprengt!!!)"} +
                                             Protokoll_Spiel_neu());
                // A new game: the table is cleared, the last throw stays on the board.
                Soll = Spielwerte{};
                Soll.Kredit = 50000;
                Soll.Jeton = 10;
                break;
            case Ausgang::Verspielt:
                EXPECT_EQ(s.Protokoll(), Zug + Aufrufliste{"Ansage(Sie haben alles verspielt!)"});
                Soll.Kredit = Fall.Kredit_danach;
                break;
        }
        if (Fall.Erwartet != Ausgang::Abgewiesen) {
            Soll.Wurf = Soll.Wurf_alt = Fall.wurf;
            Soll.Gewinn_Gruppe[Gruppennummer(G::MQ_1)] = static_cast<std::int16_t>(Gewinn);
            if (Fall.Erwartet != Ausgang::Gesprengt) Soll.Gewinn = Gewinn;
        }
        Erwarte_gleich(s.Werte(), Soll);

        // Whatever the outcome, the turn is over and the table takes chips again.
        EXPECT_FALSE(s.Stand.Zug_laeuft());
        const std::int32_t Einsatz = s.Werte().Einsatz;
        s.Stand.Jeton_setzen({G::Seq, 2});
        EXPECT_EQ(s.Werte().Einsatz, Einsatz + 10);
    }
}

TEST_F(Spielzug, ZweiZuegeHintereinanderKostenDenselbenEinsatz) {
    Setzen({G::MQ_2, 9}, 2);
    Setzen({G::G3W, 2}, 1);
    const Wurf Erster = W(2, 3, 4), Zweiter = W(7, 8, 6);  // neither wins
    Wuerfe({Erster, Zweiter});
    const Spielwerte Vorher = Werte();
    Protokoll().clear();

    Stand.Spielzug();
    Stand.Spielzug();

    // The first turn erases no faces (0, 0, 0), the second erases those of the first.
    EXPECT_EQ(Protokoll(), (Protokoll_Wurf(W(0, 0, 0), Erster, {}, 0, 49970) +
                            Aufrufliste{"Statistik_nachfuehren(1;2,3,4)", "Fokus_Gag"} +
                            Protokoll_Wurf(Erster, Zweiter, {}, 0, 49940) +
                            Aufrufliste{"Statistik_nachfuehren(2;7,8,6)", "Fokus_Gag"}));
    EXPECT_EQ(Werte().Einsatz, 30);
    for (Feld f : Alle_Felder()) {
        EXPECT_EQ(Werte().Einsatz_Feld[f], Vorher.Einsatz_Feld[f]) << Text(f);
        EXPECT_EQ(Werte().Gesetzt[f], Vorher.Gesetzt[f]) << Text(f);
    }
}

TEST_F(Spielzug, NachVerlorenemSpielWirdEinZugOhneEinsatzGanzGespielt) {
    Stand.Werte_fuer_Test().Kredit = 30;
    Setzen({G::Tinn, 2}, 3);
    const Wurf Erster = W(1, 1, 2), Zweiter = W(9, 9, 8);
    Wuerfe({Erster, Zweiter});
    Stand.Spielzug();
    ASSERT_EQ(Werte().Kredit, 0);
    ASSERT_EQ(Protokoll().back(), "Ansage(Sie haben alles verspielt!)");

    // A lost game locks nothing: the table can be cleared and the dice thrown.
    Stand.Einsaetze_loeschen();
    Protokoll().clear();
    Stand.Spielzug();

    EXPECT_EQ(Protokoll(), Protokoll_Wurf(Erster, Zweiter, {}, 0, 0) +
                               Aufrufliste{"Ansage(Sie haben alles verspielt!)"});
    EXPECT_EQ(Werte().Spiel_Nr, 0);
    EXPECT_EQ(Werte().Wurf, Zweiter);

    // With a chip on the table the stake exceeds the credit.
    Stand.Jeton_setzen({G::MQ_1, 9});
    Protokoll().clear();
    Stand.Spielzug();
    EXPECT_EQ(Protokoll(), Aufrufliste{"Ansage(Einsatz zu hoch)"});
}

// What a click during a flash would do: a rules operation run from inside the board's wait.
struct Einmischung {
    const char* Was;
    std::function<void(Spielstand&)> Tun;
};

TEST_F(Spielzug, WaehrendDesZugesAendertKeineRegeloperationEtwas) {
    const Feld Mit_Einsatz{G::MQ_1, 1};
    const std::vector<Einmischung> Faelle{
        {"Würfeln", [](Spielstand& s) { s.Spielzug(); }},
        {"Jeton setzen", [&](Spielstand& s) { s.Jeton_setzen(Mit_Einsatz); }},
        {"Jeton auf ein leeres Feld", [](Spielstand& s) { s.Jeton_setzen({G::Seq, 4}); }},
        {"Jeton entfernen", [&](Spielstand& s) { s.Jeton_entfernen(Mit_Einsatz, Maustaste::Rechts); }},
        {"Einsätze löschen", [](Spielstand& s) { s.Einsaetze_loeschen(); }},
    };
    // Two winning fields and the title blink: three waits in which a click can arrive.
    const auto Tisch_decken = [&](Testspiel& s) {
        s.Setzen(Mit_Einsatz, 2);
        s.Setzen({G::Tinn, 1}, 1);
        s.Wuerfe({W(1, 1, 2)});
        s.Protokoll().clear();
    };
    Testspiel Ungestoert;
    Tisch_decken(Ungestoert);
    Ungestoert.Stand.Spielzug();
    ASSERT_EQ(Ungestoert.Protokoll(), (Protokoll_Wurf(W(0, 0, 0), W(1, 1, 2), {8, 33}, 2060, 52030) +
                                       Aufrufliste{"Statistik_nachfuehren(1;1,1,2)", "Fokus_Gag"}));

    for (const Einmischung& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        Testspiel s;
        Tisch_decken(s);
        int Eingemischt = 0;
        s.Anzeige.Beim_Blinken = [&] {
            EXPECT_TRUE(s.Stand.Zug_laeuft());
            ++Eingemischt;
            Fall.Tun(s.Stand);
        };

        s.Stand.Spielzug();

        EXPECT_EQ(Eingemischt, 3);
        EXPECT_EQ(s.Protokoll(), Ungestoert.Protokoll());
        Erwarte_gleich(s.Werte(), Ungestoert.Werte());

        // After the turn the same operation acts again.
        s.Anzeige.Beim_Blinken = nullptr;
        s.Wuerfe({W(9, 8, 7)});
        s.Protokoll().clear();
        Fall.Tun(s.Stand);
        EXPECT_FALSE(s.Protokoll().empty());
    }
}

struct Neu_im_Zug {
    const char* Was;
    std::int32_t Kredit;  // before the turn
    Wurf wurf;
    int Blinken;          // waits in which "neu" is chosen
    bool Neues_Spiel_danach;
};

TEST_F(Spielzug, NeuesSpielWaehrendDesZugesBeginntEinmalNachDemZug) {
    // Chips on 1 and on 112: 1, 1, 2 wins both, 9, 9, 8 neither.
    const std::vector<Neu_im_Zug> Faelle{
        {"game goes on", 50000, W(1, 1, 2), 3, true},
        {"game lost", 30, W(9, 9, 8), 1, true},
        // The broken bank starts a new game itself: that one is the game asked for.
        {"bank broken", 999000, W(1, 1, 2), 3, false},
    };
    for (const Neu_im_Zug& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        const auto Tisch_decken = [&](Testspiel& s) {
            s.Setzen({G::MQ_1, 1}, 2);
            s.Setzen({G::Tinn, 1}, 1);
            s.Stand.Werte_fuer_Test().Kredit = Fall.Kredit;
            s.Wuerfe({Fall.wurf});
            s.Protokoll().clear();
        };
        Testspiel Ungestoert;
        Tisch_decken(Ungestoert);
        Ungestoert.Stand.Spielzug();

        Testspiel s;
        Tisch_decken(s);
        int Gewaehlt = 0;
        s.Anzeige.Beim_Blinken = [&] {
            // Chosen twice in each wait: still one new game.
            s.Stand.Spiel_neu();
            s.Stand.Spiel_neu();
            ++Gewaehlt;
        };
        s.Stand.Spielzug();

        // The turn runs to its end undisturbed; then one new game, with the turn's message left standing.
        EXPECT_EQ(Gewaehlt, Fall.Blinken);
        EXPECT_EQ(s.Protokoll(), Ungestoert.Protokoll() + (Fall.Neues_Spiel_danach ? Protokoll_Spiel_neu()
                                                                                  : Aufrufliste{}));
        EXPECT_FALSE(s.Stand.Zug_laeuft());
        Spielwerte Soll{};
        Soll.Kredit = 50000;
        Soll.Jeton = 10;
        Soll.Wurf = Soll.Wurf_alt = Fall.wurf;
        Soll.Gewinn_Gruppe = Ungestoert.Werte().Gewinn_Gruppe;
        Erwarte_gleich(s.Werte(), Soll);

        // Nothing is left over for the next turn.
        s.Anzeige.Beim_Blinken = nullptr;
        s.Wuerfe({W(9, 8, 7)});
        s.Protokoll().clear();
        s.Stand.Spielzug();
        EXPECT_EQ(s.Protokoll().back(), "Fokus_Gag");
    }
}

}  // namespace
}  // namespace tarvel::test
