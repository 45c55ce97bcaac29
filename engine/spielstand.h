#pragma once
// The whole state of a game and every rules routine. Knows nothing of windows: every visible
// effect goes out through the Brettanzeige it was given.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/brettanzeige.h"
#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

enum class Maustaste : std::uint8_t { Links, Rechts, Mitte, Andere };

// Texts that the rules put into the status line (UTF-8).
namespace Meldung {
inline constexpr std::string_view Einsatz_zu_hoch = "Einsatz zu hoch";
inline constexpr std::string_view Bank_gesprengt = "Sie haben die Bank gesprengt!!!";
inline constexpr std::string_view Alles_verspielt = "Sie haben alles verspielt!";
}  // namespace Meldung

namespace Regel {
inline constexpr std::int32_t Startkredit = 50000;
inline constexpr std::int16_t Jetonwert = 10;
inline constexpr std::int16_t Hoechster_Einsatz_vor_Jeton = 80;  // a field above this takes no more
inline constexpr std::int32_t Bankgrenze = 1000000;              // a credit above this breaks the bank
}  // namespace Regel

// The values of a game, with the widths the rules give them.
struct Spielwerte {
    std::int32_t Kredit = 0;
    std::int16_t Jeton = 0;
    std::int32_t Spiel_Nr = 0;
    std::int32_t Einsatz = 0;
    std::int32_t Gewinn = 0;
    Je_Feld<std::int16_t> Einsatz_Feld;
    Je_Feld<std::int16_t> Gesetzt;
    std::array<std::int16_t, Gruppen_Anzahl> Gewinn_Gruppe{};
    tarvel::Wurf Wurf{};
    tarvel::Wurf Wurf_alt{};
};

class Spielstand {
public:
    explicit Spielstand(Brettanzeige& Anzeige, Zufallsquelle Zufall = Zufall_aus_Uhr());
    Spielstand(const Spielstand&) = delete;
    Spielstand& operator=(const Spielstand&) = delete;

    // What the board calls. While a turn runs (its animations dispatch window events),
    // every one of these returns at once and changes nothing, except that a new game asked
    // for then starts as soon as the turn has ended (once, however often it was asked for).
    void Spiel_neu();
    void Jeton_setzen(Feld f);
    void Jeton_entfernen(Feld f, Maustaste Taste);
    void Einsaetze_loeschen();
    void Spielzug();

    // The steps of a turn, callable on their own for tests.
    void Wurf_auswerten();
    void Gewinn_summieren();

    const Spielwerte& Werte() const { return W; }
    bool Zug_laeuft() const { return Im_Zug; }

    // Seams for tests that need a chosen state or throw without playing thousands of turns.
    Spielwerte& Werte_fuer_Test() { return W; }
    void Zufall_ersetzen(Zufallsquelle Zufall) { Zufall_ = std::move(Zufall); }

private:
    void Neues_Spiel();
    void Tisch_abraeumen();
    void Zug_spielen();

    Brettanzeige& Anzeige;
    Zufallsquelle Zufall_;
    Spielwerte W;
    std::vector<Feld> Gewinner;  // the fields that won in the last evaluation, in flash order
    bool Im_Zug = false;
    bool Neues_Spiel_verlangt = false;  // "neu" chosen while a turn ran
    bool Erstes_Spiel = true;           // no game has begun yet
};

}  // namespace tarvel
