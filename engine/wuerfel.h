#pragma once
// The Velto dice: three different dice whose 18 faces carry each value 1 to 9 twice.

#include <array>
#include <cstdint>
#include <functional>

namespace tarvel {

// A throw: the values of die 1, die 2 and die 3, each 1 to 9 (0 before the first throw).
struct Wurf {
    std::array<std::int16_t, 3> Werte{};
    // Value of die n, n = 1 to 3.
    constexpr std::int16_t operator()(int n) const { return Werte[n - 1]; }
    friend constexpr bool operator==(const Wurf&, const Wurf&) = default;
};

// Augentabelle[die - 1][face - 1]: the value on that face.
inline constexpr std::array<std::array<std::uint8_t, 6>, 3> Augentabelle{{
    {1, 2, 5, 6, 7, 9},
    {1, 3, 4, 5, 8, 9},
    {2, 3, 4, 6, 7, 8},
}};

// The value on face `Seite` (1..6) of die `Wuerfel` (1..3).
constexpr int Wuerfel_Augen(int Wuerfel, int Seite) { return Augentabelle[Wuerfel - 1][Seite - 1]; }

// A uniform source of numbers r with 0 <= r < 1.
using Zufallsquelle = std::function<double()>;

// The default source: a Mersenne Twister seeded once from the high-resolution clock.
Zufallsquelle Zufall_aus_Uhr();

// The same generator with a chosen seed, so that a test can throw the game's own dice by the million.
Zufallsquelle Zufall_aus_Saat(std::uint64_t Saat);

// Face index 1..6 for r in [0, 1). Never 7, even for the largest double below 1 or a
// source that rounds up; values outside [0, 1) are clamped rather than read past the table.
int Seite_aus_Zufall(double r);

// Three numbers from the source, in the order die 1, die 2, die 3.
Wurf Wuerfel_werfen(const Zufallsquelle& Zufall);

}  // namespace tarvel
