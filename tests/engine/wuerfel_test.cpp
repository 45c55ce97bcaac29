/*
 * Tests of the dice. A throw draws one number per die from a Zufallsquelle, in die order, turns it
 * into a face with Seite_aus_Zufall and reads that face's value from Wuerfel_Augen. Fixed sources
 * check the draw order and the edges of [0, 1). Loops over every face check how the nine values
 * are spread over the three dice, and the clock-seeded source is checked for its range and for
 * differing between two starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/wuerfel.h"

namespace tarvel {
namespace {

// Once used up, the list plays again from the start. The position lives in a shared counter, so
// every copy of the source moves along the same sequence.
Zufallsquelle Folge(std::vector<double> Zahlen) {
    auto i = std::make_shared<std::size_t>(0);
    return [Zahlen = std::move(Zahlen), i] { return Zahlen[(*i)++ % Zahlen.size()]; };
}

TEST(Wuerfel, FesteFolgeErgibtEinsFuenfAcht) {
    // Face 1 of die 1 shows 1, face 4 of die 2 shows 5, and face 6 of die 3 shows 8.
    EXPECT_EQ(Wuerfel_werfen(Folge({0.0, 0.5, 0.99})), (Wurf{{1, 5, 8}}));
}

TEST(Wuerfel, WurfNimmtGenauDreiZahlenInDerReihenfolgeDerWuerfel) {
    int Gezogen = 0;
    const std::array<double, 3> Zahlen{0.99, 0.0, 0.5};  // die 1 face 6, die 2 face 1, die 3 face 4
    const Wurf w = Wuerfel_werfen([&] { return Zahlen[Gezogen++]; });
    EXPECT_EQ(Gezogen, 3);
    EXPECT_EQ(w, (Wurf{{9, 1, 6}}));
}

TEST(Wuerfel, SeiteBleibtZwischenEinsUndSechs) {
    EXPECT_EQ(Seite_aus_Zufall(0.0), 1);
    EXPECT_EQ(Seite_aus_Zufall(std::nextafter(1.0, 0.0)), 6);
    // The float just below 1, widened to a double, is still below 1 and must still give face 6.
    EXPECT_EQ(Seite_aus_Zufall(std::nextafter(1.0f, 0.0f)), 6);
    // std::generate_canonical, behind the default source, may round up to exactly 1.
    EXPECT_EQ(Seite_aus_Zufall(1.0), 6);
}

TEST(Wuerfel, JederWertStehtAufGenauZweiWuerfelnJeEinmal) {
    for (int Wert = 1; Wert <= 9; ++Wert) {
        SCOPED_TRACE(Wert);
        int Wuerfel_mit_Wert = 0;
        for (int Wuerfel = 1; Wuerfel <= 3; ++Wuerfel) {
            int Seiten = 0;
            for (int Seite = 1; Seite <= 6; ++Seite) Seiten += Wuerfel_Augen(Wuerfel, Seite) == Wert;
            EXPECT_LE(Seiten, 1) << "die " << Wuerfel;
            Wuerfel_mit_Wert += Seiten;
        }
        EXPECT_EQ(Wuerfel_mit_Wert, 2);
    }
}

// Each value stands on two dice, one face each. The throws that show it are therefore 216 less
// those where neither die does: 216 − 5·5·6 = 66. Index 0 of the counts stays unused.
TEST(Wuerfel, UeberAlle216WuerfeKeinDreierpaschUndJederWertIn66) {
    std::array<int, 10> Wuerfe_mit_Wert{};
    for (int s1 = 1; s1 <= 6; ++s1)
        for (int s2 = 1; s2 <= 6; ++s2)
            for (int s3 = 1; s3 <= 6; ++s3) {
                const int a = Wuerfel_Augen(1, s1), b = Wuerfel_Augen(2, s2), c = Wuerfel_Augen(3, s3);
                EXPECT_FALSE(a == b && b == c) << a << b << c;
                for (int Wert = 1; Wert <= 9; ++Wert) Wuerfe_mit_Wert[Wert] += (a == Wert || b == Wert || c == Wert);
            }
    for (int Wert = 1; Wert <= 9; ++Wert) EXPECT_EQ(Wuerfe_mit_Wert[Wert], 66) << "value " << Wert;
}

TEST(Zufall, UhrzeitLiefertZahlenVonNullBisUnterEins) {
    Zufallsquelle Zufall = Zufall_aus_Uhr();
    for (int i = 0; i < 10000; ++i) {
        const double r = Zufall();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Zufall, EineMillisekundeSpaeterGestartetWirftAnders) {
    const Zufallsquelle Erste = Zufall_aus_Uhr();
    // The pause lets the clock move on, so the second source starts from a different time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Zufallsquelle Zweite = Zufall_aus_Uhr();
    // Ten throws: equal by chance with a probability of about 216^-10.
    std::vector<Wurf> a, b;
    for (int i = 0; i < 10; ++i) {
        a.push_back(Wuerfel_werfen(Erste));
        b.push_back(Wuerfel_werfen(Zweite));
    }
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tarvel
