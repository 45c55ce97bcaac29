// The game's own dice are fair: a million throws of the default generator, with a fixed seed so
// that every run judges the same throws, pass chi-square tests of each die's faces and of pairs
// of consecutive faces.
//
// Significance level of every test below: alpha = 0.001. A fair generator fails one of them with
// that probability; with a fixed seed the verdict is the same on every run.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/wuerfel.h"

namespace tarvel {
namespace {

// Critical values of the chi-square distribution at alpha = 0.001.
constexpr double Grenze_5_Freiheitsgrade = 20.515;   // six faces
constexpr double Grenze_35_Freiheitsgrade = 66.619;  // 36 pairs of faces

constexpr int Wuerfe = 1'000'000;
constexpr std::uint64_t Saat = 20261213;

using Seiten = std::array<int, 3>;  // face index 0..5 of die 1, 2, 3

// The face a die shows for a value: each value stands on a die at most once.
int Seite_von(int Wuerfel, int Wert) {
    for (int Seite = 1; Seite <= 6; ++Seite)
        if (Wuerfel_Augen(Wuerfel, Seite) == Wert) return Seite - 1;
    ADD_FAILURE() << "value " << Wert << " is not on die " << Wuerfel;
    return 0;
}

// Throws as the game throws them (Wuerfel_werfen), read back as face indexes.
std::vector<Seiten> Werfen(const Zufallsquelle& Zufall, int Anzahl) {
    std::vector<Seiten> Folge(static_cast<std::size_t>(Anzahl));
    for (Seiten& s : Folge) {
        const Wurf w = Wuerfel_werfen(Zufall);
        for (int d = 1; d <= 3; ++d) s[d - 1] = Seite_von(d, w(d));
    }
    return Folge;
}

// Pearson's statistic against equal expected counts in every cell.
template <std::size_t N>
double Chi_Quadrat(const std::array<std::int64_t, N>& Beobachtet) {
    std::int64_t Summe = 0;
    for (std::int64_t b : Beobachtet) Summe += b;
    const double Erwartet = static_cast<double>(Summe) / N;
    double chi = 0;
    for (std::int64_t b : Beobachtet) chi += (static_cast<double>(b) - Erwartet) * (static_cast<double>(b) - Erwartet) / Erwartet;
    return chi;
}

// The faces in the order the generator drew them: die 1, 2, 3 of the first throw, then the next.
std::vector<int> Ziehungsfolge(const std::vector<Seiten>& Folge) {
    std::vector<int> Alle;
    Alle.reserve(Folge.size() * 3);
    for (const Seiten& s : Folge) Alle.insert(Alle.end(), s.begin(), s.end());
    return Alle;
}

// Non-overlapping pairs (a[i], a[i + 1]) for i = Versatz, Versatz + 2, ...: independent pairs,
// so that the statistic has its 35 degrees of freedom (overlapping pairs would not).
std::array<std::int64_t, 36> Paare(const std::vector<int>& a, std::size_t Versatz) {
    std::array<std::int64_t, 36> Zahl{};
    for (std::size_t i = Versatz; i + 1 < a.size(); i += 2) ++Zahl[static_cast<std::size_t>(a[i] * 6 + a[i + 1])];
    return Zahl;
}

class FaireWuerfel : public testing::Test {
protected:
    static void SetUpTestSuite() { Folge = new std::vector<Seiten>(Werfen(Zufall_aus_Saat(Saat), Wuerfe)); }
    static void TearDownTestSuite() {
        delete Folge;
        Folge = nullptr;
    }
    static std::vector<Seiten>* Folge;
};
std::vector<Seiten>* FaireWuerfel::Folge = nullptr;

TEST_F(FaireWuerfel, JederWuerfelZeigtSeineSechsSeitenGleichOft) {
    for (int d = 0; d < 3; ++d) {
        std::array<std::int64_t, 6> Zahl{};
        for (const Seiten& s : *Folge) ++Zahl[static_cast<std::size_t>(s[d])];
        EXPECT_LT(Chi_Quadrat(Zahl), Grenze_5_Freiheitsgrade) << "die " << d + 1;
    }
}

TEST_F(FaireWuerfel, AufeinanderfolgendeSeitenSindUnabhaengig) {
    // Consecutive draws of the generator, in both alignments: die 1 with die 2 of a throw, die 3
    // with die 1 of the next, ...; and die 2 with die 3, die 1 with die 2 of the next, ...
    const std::vector<int> Alle = Ziehungsfolge(*Folge);
    for (std::size_t Versatz : {0u, 1u})
        EXPECT_LT(Chi_Quadrat(Paare(Alle, Versatz)), Grenze_35_Freiheitsgrade) << "offset " << Versatz;
    // Each die in two consecutive throws.
    for (int d = 0; d < 3; ++d) {
        std::vector<int> Ein_Wuerfel;
        for (const Seiten& s : *Folge) Ein_Wuerfel.push_back(s[d]);
        EXPECT_LT(Chi_Quadrat(Paare(Ein_Wuerfel, 0)), Grenze_35_Freiheitsgrade) << "die " << d + 1;
    }
}

TEST(FaireWuerfelKontrolle, PaartestErkenntEinenGeneratorDerSichWiederholt) {
    // Every number twice: each face still comes up equally often, only the pairs give it away.
    // Shows that the pair test above can fail at all.
    const Zufallsquelle Echt = Zufall_aus_Saat(Saat);
    double Letzte = 0;
    bool Wiederholen = false;
    const Zufallsquelle Doppelt = [&] {
        Wiederholen = !Wiederholen;
        return Wiederholen ? (Letzte = Echt()) : Letzte;
    };
    const std::vector<Seiten> Folge = Werfen(Doppelt, 100'000);
    std::array<std::int64_t, 6> Zahl{};
    for (const Seiten& s : Folge) ++Zahl[static_cast<std::size_t>(s[0])];
    EXPECT_LT(Chi_Quadrat(Zahl), Grenze_5_Freiheitsgrade);
    EXPECT_GT(Chi_Quadrat(Paare(Ziehungsfolge(Folge), 0)), Grenze_35_Freiheitsgrade);
}

}  // namespace
}  // namespace tarvel
