// A new game and the betting table: placing, removing and clearing chips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/feld.h"
#include "engine/spielstand.h"
#include "testspiel.h"

namespace tarvel::test {
namespace {

using G = Feldgruppe;
using Aufrufliste = std::vector<std::string>;

// Both fixtures add nothing to Tisch; they only name the suites.
class Spiel_neu : public Tisch {};
class Einsaetze : public Tisch {};

// Credit is left out because clearing the table keeps it.
void Erwarte_leeren_Tisch(const Spielwerte& w) {
    EXPECT_EQ(w.Einsatz, 0);
    EXPECT_EQ(w.Gewinn, 0);
    for (Feld f : Alle_Felder()) {
        EXPECT_EQ(w.Einsatz_Feld[f], 0) << Text(f);
        EXPECT_EQ(w.Gesetzt[f], 0) << Text(f);
    }
}

// Builds its own state with a source that always returns 0.0, so the log is that of the very first
// game, which differs from a later new game.
TEST_F(Spiel_neu, BeginntMitStartkreditUndLeeremTisch) {
    Anzeige_Protokoll Anzeige;
    Spielstand Stand(Anzeige, [] { return 0.0; });
    Anzeige.Stand = &Stand;

    Stand.Spiel_neu();

    const Spielwerte& w = Stand.Werte();
    EXPECT_EQ(w.Kredit, 50000);
    EXPECT_EQ(w.Jeton, 10);
    EXPECT_EQ(w.Spiel_Nr, 0);
    Erwarte_leeren_Tisch(w);
    EXPECT_EQ(w.Wurf, W(0, 0, 0));
    EXPECT_EQ(w.Wurf_alt, W(0, 0, 0));
    EXPECT_EQ(w.Gewinn_Gruppe, (std::array<std::int16_t, Gruppen_Anzahl>{}));
    EXPECT_EQ(Anzeige.Aufrufe, Protokoll_Spiel_neu(Spielbeginn::Erstes));
}

// Three chips on the value 1 and one on 112; the throw 1, 1, 2 wins both, so credit has moved and
// Spiel_Nr is 1.
TEST_F(Spiel_neu, NeuesSpielRaeumtAbUndLaesstWurfUndAnsageStehen) {
    Setzen({G::MQ_1, 1}, 3);
    Setzen({G::Tinn, 1}, 1);
    Wuerfe({W(1, 1, 2)});
    Stand.Spielzug();
    const Spielwerte Vorher = Werte();
    ASSERT_EQ(Vorher.Spiel_Nr, 1);
    ASSERT_NE(Vorher.Kredit, 50000);
    Protokoll().clear();
    // The draw count before, to show below that a new game throws no dice.
    const int Gezogen_vorher = *Gezogen;

    Stand.Spiel_neu();

    EXPECT_EQ(Werte().Kredit, 50000);
    EXPECT_EQ(Werte().Spiel_Nr, 0);
    Erwarte_leeren_Tisch(Werte());
    // The faces of the last throw stay on the board and the next turn erases them.
    EXPECT_EQ(Werte().Wurf, Vorher.Wurf);
    EXPECT_EQ(Werte().Wurf_alt, Vorher.Wurf_alt);
    EXPECT_EQ(Werte().Gewinn_Gruppe, Vorher.Gewinn_Gruppe);
    // No Ansage: the status line keeps its text. No dice thrown.
    EXPECT_EQ(Protokoll(), Protokoll_Spiel_neu());
    EXPECT_EQ(*Gezogen, Gezogen_vorher);
}

TEST_F(Einsaetze, NeunJetonsGebenNeunzig) {
    const Feld f{G::MQ_2, 5};
    Aufrufliste Erwartet;
    // Each press adds 10 and logs stake, field and message in this order; after nine the field
    // holds 90.
    for (int n = 1; n <= 9; ++n) {
        Stand.Jeton_setzen(f);
        Erwartet.push_back("Einsatz_zeigen(" + std::to_string(10 * n) + ")");
        Erwartet.push_back("Feld_zeigen(MQ_2,5:" + std::to_string(10 * n) + ")");
        Erwartet.push_back("Jeton_gemeldet(MQ_2,5;gesetzt:" + std::to_string(10 * n) + ")");
    }
    EXPECT_EQ(Werte().Einsatz_Feld[f], 90);
    EXPECT_EQ(Werte().Gesetzt[f], 1);
    EXPECT_EQ(Werte().Einsatz, 90);
    EXPECT_EQ(Protokoll(), Erwartet);
}

TEST_F(Einsaetze, ZehnterJetonWirdAbgewiesen) {
    const Feld f{G::MQ_2, 5};
    Setzen(f, 9);
    // A second field makes the total 110, so a rejected tenth chip shows as an unchanged total
    // too.
    Setzen({G::Seq, 3}, 2);
    Protokoll().clear();

    Stand.Jeton_setzen(f);

    EXPECT_EQ(Werte().Einsatz_Feld[f], 90);
    EXPECT_EQ(Werte().Einsatz, 110);
    // Nothing shown, but the player hears why: the field is full.
    EXPECT_EQ(Protokoll(), Aufrufliste{"Jeton_gemeldet(MQ_2,5;voll:90)"});
}

// Ten rounds over 35 fields: the tenth round is rejected everywhere, leaving 35 times 90 = 3150.
TEST_F(Einsaetze, AlleFelderVollKostenEinsatz3150) {
    // Each field keeps its own bet: filling one never spills into another.
    for (int Runde = 0; Runde < 10; ++Runde)
        for (Feld f : Alle_Felder()) Stand.Jeton_setzen(f);
    EXPECT_EQ(Werte().Einsatz, 3150);
    for (Feld f : Alle_Felder()) EXPECT_EQ(Werte().Einsatz_Feld[f], 90) << Text(f);
}

// Credit is only checked when the dice are thrown.
TEST_F(Einsaetze, SetzenFragtNichtNachDemKredit) {
    Stand.Werte_fuer_Test().Kredit = 0;
    Stand.Jeton_setzen({G::G3W, 2});
    EXPECT_EQ(Werte().Einsatz, 10);
    EXPECT_EQ(Werte().Kredit, 0);
}

struct Entfernfall {
    const char* Was;
    int Jetons;             // on the field before the press
    Maustaste Taste;
    int Jetons_danach;
    Aufrufliste Erwartet;
};

TEST_F(Einsaetze, NurDieRechteTasteNimmtEinenJetonWeg) {
    const Feld f{G::MQ_1, 6};
    // Five chips here make the total 50 plus 10 for each chip left on f.
    const Feld Anderes{G::G2W_5, 2};  // keeps the stake apart from the field's own bet
    const std::vector<Entfernfall> Faelle{
        {"last chip: field first, then stake", 1, Maustaste::Rechts, 0,
         {"Feld_zeigen(MQ_1,6:leer)", "Einsatz_zeigen(50)", "Jeton_gemeldet(MQ_1,6;entfernt:0)"}},
        {"more chips: stake first, then field", 2, Maustaste::Rechts, 1,
         {"Einsatz_zeigen(60)", "Feld_zeigen(MQ_1,6:10)", "Jeton_gemeldet(MQ_1,6;entfernt:10)"}},
        {"full field", 9, Maustaste::Rechts, 8,
         {"Einsatz_zeigen(130)", "Feld_zeigen(MQ_1,6:80)", "Jeton_gemeldet(MQ_1,6;entfernt:80)"}},
        {"empty field", 0, Maustaste::Rechts, 0, {"Jeton_gemeldet(MQ_1,6;leer:0)"}},
        {"left button", 3, Maustaste::Links, 3, {}},
        {"middle button", 3, Maustaste::Mitte, 3, {}},
        {"other button", 3, Maustaste::Andere, 3, {}},
    };
    for (const Entfernfall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Was);
        Testspiel s;
        s.Setzen(Anderes, 5);
        s.Setzen(f, Fall.Jetons);
        s.Protokoll().clear();

        s.Stand.Jeton_entfernen(f, Fall.Taste);

        EXPECT_EQ(s.Werte().Einsatz_Feld[f], 10 * Fall.Jetons_danach);
        EXPECT_EQ(s.Werte().Gesetzt[f], Fall.Jetons_danach > 0 ? 1 : 0);
        EXPECT_EQ(s.Werte().Einsatz, 50 + 10 * Fall.Jetons_danach);
        EXPECT_EQ(s.Werte().Einsatz_Feld[Anderes], 50);
        EXPECT_EQ(s.Protokoll(), Fall.Erwartet);
    }
}

// Runs one group past the last and indexes from -1 to 11, so out-of-range groups and indexes are
// tested as well.
TEST(Felder, GueltigSindGenauDieFelderDerTabelle) {
    for (int g = 0; g <= Gruppen_Anzahl; ++g)
        for (int i = -1; i <= 11; ++i) {
            const Feld f{static_cast<Feldgruppe>(g), i};
            const bool In_Tabelle = g < Gruppen_Anzahl && Feldnummer(f) >= 0;
            EXPECT_EQ(Gueltig(f), In_Tabelle) << g << "," << i;
        }
}

TEST_F(Einsaetze, FeldAusserhalbSeinerGruppeAendertNichts) {
    // Past a group's last field, at index 0, negative, past the arrays, in no group at all.
    const std::vector<Feld> Ungueltig{{G::Seq, 8},  {G::G2W_10, 3}, {G::G3W, 4},      {G::MQ_1, 0},
                                      {G::MQ_2, -1}, {G::Tinn, 10},  {G::Tinn, 100000}, {G::MQ_1, 10},
                                      {static_cast<Feldgruppe>(Gruppen_Anzahl), 1}};
    // A chip on every field, so that removing has something to take.
    for (Feld f : Alle_Felder()) Stand.Jeton_setzen(f);  // a chip everywhere: removing has something to take
    const Spielwerte Vorher = Werte();
    Protokoll().clear();
    for (Feld f : Ungueltig) {
        SCOPED_TRACE(std::to_string(Gruppennummer(f.Gruppe)) + "," + std::to_string(f.Index));
        Stand.Jeton_setzen(f);
        Stand.Jeton_entfernen(f, Maustaste::Rechts);
        EXPECT_TRUE(Protokoll().empty());
        Erwarte_gleich(Werte(), Vorher);
    }
}

// One 20 on the value 1 pays 3 times, 60; 789 loses its 10. Credit 50000 - 30 + 60 = 50030.
TEST_F(Einsaetze, LoeschenNachGewinnZeigtNullUndLaesstDenGewinnImKredit) {
    Setzen({G::MQ_1, 1}, 2);
    Setzen({G::Seq, 7}, 1);
    Wuerfe({W(1, 3, 4)});
    Stand.Spielzug();
    ASSERT_EQ(Werte().Gewinn, 60);
    ASSERT_EQ(Werte().Kredit, 50030);
    const Spielwerte Vorher = Werte();
    Protokoll().clear();

    Stand.Einsaetze_loeschen();

    Erwarte_leeren_Tisch(Werte());
    EXPECT_EQ(Werte().Kredit, 50030);
    EXPECT_EQ(Werte().Spiel_Nr, 1);
    EXPECT_EQ(Werte().Wurf, Vorher.Wurf);
    EXPECT_EQ(Werte().Gewinn_Gruppe, Vorher.Gewinn_Gruppe);
    Aufrufliste Erwartet;
    // Every field is shown empty in board order, then stake and win are shown as 0.
    for (Feld f : Alle_Felder()) Erwartet.push_back("Feld_zeigen(" + Text(f) + ":leer)");
    Erwartet.push_back("Einsatz_zeigen(0)");
    Erwartet.push_back("Gewinn_zeigen(0)");
    Erwartet.push_back("Tisch_geleert(0)");
    EXPECT_EQ(Protokoll(), Erwartet);
}

}  // namespace
}  // namespace tarvel::test
