// The rules alone, with a display that does nothing: how many throws they evaluate and how many
// whole turns they play per second. Google Benchmark; scripts/bench/bench.sh runs it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/spielstand.h"

namespace {
using namespace tarvel;

class Stumme_Anzeige final : public Brettanzeige {
public:
    void Ansage(std::string_view) override {}
    void Ansage_zeigen() override {}
    void Feld_zeigen(Feld) override {}
    void Einsatz_zeigen() override {}
    void Gewinn_zeigen() override {}
    void Kredit_zeigen() override {}
    void Spiel_Nr_zeigen() override {}
    void Wurf_zeigen(const Wurf&, const Wurf&) override {}
    void Feld_blinken(Blinkcode) override {}
    void Titel_blinken() override {}
    void Statistik_nachfuehren(std::int32_t, const Wurf&) override {}
    void Verlauf_leeren() override {}
    void Fokus_Gag() override {}
    void Jeton_gemeldet(Feld, Jetonergebnis) override {}
    void Tisch_geleert() override {}
    void Zug_abgerechnet(std::span<const Feld>) override {}
    void Spiel_begonnen(Spielbeginn) override {}
};

// The default generator, seeded fixed so that every run sees the same throws.
Zufallsquelle Feste_Wuerfel() {
    auto g = std::make_shared<std::mt19937_64>(20261213);
    return [g] { return std::generate_canonical<double, 64>(*g); };
}

// A game with one chip on every field: every one of the 35 tests can win.
struct Volles_Spiel {
    Stumme_Anzeige Anzeige;
    Spielstand Stand{Anzeige, Feste_Wuerfel()};
    Volles_Spiel() {
        Stand.Spiel_neu();
        for (const Felddaten& d : Felder) Stand.Jeton_setzen(d.feld);
    }
};

void Auswertungen(benchmark::State& state) {
    Volles_Spiel Spiel;
    std::vector<Wurf> Wuerfe(4096);
    const Zufallsquelle Zufall = Feste_Wuerfel();
    for (Wurf& w : Wuerfe) w = Wuerfel_werfen(Zufall);
    std::size_t i = 0;
    for (auto _ : state) {
        Spiel.Stand.Werte_fuer_Test().Wurf = Wuerfe[i++ % Wuerfe.size()];
        Spiel.Stand.Wurf_auswerten();
        benchmark::DoNotOptimize(Spiel.Stand.Werte().Gewinn_Gruppe);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Auswertungen);

void Zuege(benchmark::State& state) {
    Volles_Spiel Spiel;
    for (auto _ : state) {
        // Credit kept in the middle: every turn is a whole one, never "bank broken" or "all lost".
        Spiel.Stand.Werte_fuer_Test().Kredit = 500000;
        Spiel.Stand.Spielzug();
        benchmark::DoNotOptimize(Spiel.Stand.Werte().Kredit);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Zuege);
}  // namespace

BENCHMARK_MAIN();
