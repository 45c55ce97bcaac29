// Thousands of random clicks, turns and new games; after each one the game's values must
// still fit together.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/feld.h"
#include "engine/spielstand.h"
#include "testspiel.h"

namespace tarvel::test {
namespace {

// Checks the rules every state must keep: each field holds 0 to 90 in steps of 10, its Gesetzt
// flag is 1 exactly when it holds chips, the total stake is the sum over all fields, and credit,
// win and every group win are multiples of 10. ASSERT only leaves this helper, so the caller must
// check HasFatalFailure.
void Erwarte_stimmige_Werte(const Spielwerte& w) {
    std::int32_t Summe = 0;
    for (Feld f : Alle_Felder()) {
        const std::int16_t Einsatz = w.Einsatz_Feld[f];
        Summe += Einsatz;
        ASSERT_GE(Einsatz, 0) << Text(f);
        ASSERT_LE(Einsatz, 90) << Text(f);
        ASSERT_EQ(Einsatz % 10, 0) << Text(f);
        ASSERT_EQ(w.Gesetzt[f], Einsatz > 0 ? 1 : 0) << Text(f);
    }
    ASSERT_EQ(w.Einsatz, Summe);
    ASSERT_EQ(w.Kredit % 10, 0);
    ASSERT_EQ(w.Gewinn % 10, 0);
    for (std::int16_t g : w.Gewinn_Gruppe) ASSERT_EQ(g % 10, 0);
}

TEST(Eigenschaften, ZufaelligeBedienungHaeltDieWerteStimmig) {
    std::mt19937 Zufall(20240611);  // fixed, so that a failure can be replayed
    Testspiel s;
    // The game's own dice also draw from the seeded generator, so the turns replay with the
    // clicks.
    s.Stand.Zufall_ersetzen([&Zufall] { return std::uniform_real_distribution<double>(0.0, 1.0)(Zufall); });
    const std::vector<Feld> Felder_liste = Alle_Felder();
    const auto Irgendein_Feld = [&] {
        return Felder_liste[std::uniform_int_distribution<std::size_t>(0, Felder_liste.size() - 1)(Zufall)];
    };
    const auto Irgendeine_Taste = [&] {
        return static_cast<Maustaste>(std::uniform_int_distribution<int>(0, 3)(Zufall));
    };

    for (int Schritt = 0; Schritt < 5000; ++Schritt) {
        // Split of the 100 choices: 45 place a chip, 30 remove one with any button, 2 clear the
        // table, 1 starts a new game, 2 move the credit, 20 play a turn.
        const int Wahl = std::uniform_int_distribution<int>(0, 99)(Zufall);
        std::string Was;
        if (Wahl < 45) {
            Was = "Jeton_setzen";
            s.Stand.Jeton_setzen(Irgendein_Feld());
        } else if (Wahl < 75) {
            Was = "Jeton_entfernen";
            s.Stand.Jeton_entfernen(Irgendein_Feld(), Irgendeine_Taste());
        } else if (Wahl < 77) {
            Was = "Einsaetze_loeschen";
            s.Stand.Einsaetze_loeschen();
        } else if (Wahl < 78) {
            Was = "Spiel_neu";
            s.Stand.Spiel_neu();
        } else if (Wahl < 80) {
            // Somewhere else in a long game: near the bank's limit, or almost broke.
            Was = "Kredit";
            // Either 979990 to 1000000 or 0 to 500, always in steps of 10, so turns often break
            // the bank or are refused.
            s.Stand.Werte_fuer_Test().Kredit =
                Zufall() % 2 ? 1000000 - 10 * std::uniform_int_distribution<std::int32_t>(0, 2000)(Zufall)
                             : 10 * std::uniform_int_distribution<std::int32_t>(0, 50)(Zufall);
        } else {
            Was = "Spielzug";
            const Spielwerte Vorher = s.Werte();
            s.Stand.Spielzug();
            const Spielwerte& w = s.Werte();
            ASSERT_GE(w.Kredit, 0) << "step " << Schritt;
            // A stake above the credit refuses the turn and leaves the credit alone.
            if (Vorher.Kredit < Vorher.Einsatz) {
                ASSERT_EQ(w.Kredit, Vorher.Kredit) << "step " << Schritt;
            } else {
                std::int32_t Summe = 0;
                for (std::int16_t g : w.Gewinn_Gruppe) Summe += g;
                // Credit minus stake plus the group wins; above 1000000 the bank is broken and a
                // new game resets credit to 50000 with an empty table.
                const std::int32_t Kredit = Vorher.Kredit - Vorher.Einsatz + Summe;
                if (Kredit > 1000000) {
                    ASSERT_EQ(w.Kredit, 50000) << "step " << Schritt;
                    ASSERT_EQ(w.Einsatz, 0) << "step " << Schritt;
                } else {
                    ASSERT_EQ(w.Gewinn, Summe) << "step " << Schritt;
                    ASSERT_EQ(w.Kredit, Kredit) << "step " << Schritt;
                    // The bets stay on the table for the next turn.
                    ASSERT_EQ(w.Einsatz, Vorher.Einsatz) << "step " << Schritt;
                }
            }
        }
        // Set after the step, so the trace labels only the check below.
        SCOPED_TRACE("step " + std::to_string(Schritt) + ": " + Was);
        Erwarte_stimmige_Werte(s.Werte());
        if (HasFatalFailure()) return;
        // Cleared each step so the log does not grow over 5000 steps.
        s.Protokoll().clear();
    }
}

}  // namespace
}  // namespace tarvel::test
