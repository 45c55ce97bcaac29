#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/wuerfel.h"

namespace tarvel {
namespace {

Zufallsquelle Folge(std::vector<double> Zahlen) {
    auto i = std::make_shared<std::size_t>(0);
    return [Zahlen = std::move(Zahlen), i] { return Zahlen[(*i)++ % Zahlen.size()]; };
}

TEST(Wuerfel, FesteFolgeErgibtEinsFuenfAcht) {
    EXPECT_EQ(Wuerfel_werfen(Folge({0.0, 0.5, 0.99})), (Wurf{{1, 5, 8}}));
}

TEST(Wuerfel, SeiteBleibtZwischenEinsUndSechs) {
    EXPECT_EQ(Seite_aus_Zufall(0.0), 1);
    EXPECT_EQ(Seite_aus_Zufall(std::nextafter(1.0, 0.0)), 6);
    EXPECT_EQ(Seite_aus_Zufall(std::nextafter(1.0f, 0.0f)), 6);
}

}  // namespace
}  // namespace tarvel
