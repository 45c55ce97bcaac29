/*
 * Turns a uniform random source into throws of the three dice. Each die consumes one number, which
 * becomes a face from 1 to 6, and the die's value on that face is read from Augentabelle.
 */
#include "engine/wuerfel.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace tarvel {

Zufallsquelle Zufall_aus_Uhr() {
    return Zufall_aus_Saat(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

Zufallsquelle Zufall_aus_Saat(std::uint64_t Saat) {
    // shared_ptr: std::function needs a copyable target, and copies must share one sequence.
    auto Generator = std::make_shared<std::mt19937_64>(Saat);
    return [Generator] { return std::generate_canonical<double, 64>(*Generator); };
}

// Scales r to [1, 7) and truncates. r = 0 gives face 1, r = 0.5 gives 4, and r just below 1 gives
// 6.99…, which becomes 6. r = 1 would give 7 and is held to 6, and a negative r gives 1.
int Seite_aus_Zufall(double r) {
    const double Seite = 6.0 * r + 1.0;
    if (!(Seite >= 1.0)) return 1;  // also catches NaN
    return std::min(6, static_cast<int>(Seite));
}

Wurf Wuerfel_werfen(const Zufallsquelle& Zufall) {
    Wurf w;
    for (int Wuerfel = 1; Wuerfel <= 3; ++Wuerfel)
        w.Werte[Wuerfel - 1] = static_cast<std::int16_t>(Wuerfel_Augen(Wuerfel, Seite_aus_Zufall(Zufall())));
    return w;
}

}  // namespace tarvel
