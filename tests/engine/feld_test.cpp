// The fields' tooltips, as the player reads them on the board: each built from the field's
// condition and its payout, which the rules also pay by.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/feld.h"
#include "testspiel.h"

namespace tarvel::test {
namespace {

using G = Feldgruppe;

// One expected entry: the field and its tooltip word for word.
struct Erwarteter_Tooltip {
    Feld feld;
    std::string_view Text;
};

// Every field's tooltip word for word, in the board's order.
constexpr Erwarteter_Tooltip Tooltips[] = {
    {{G::G2W_10, 1}, "Summe zweier Würfel = 3: Gewinn = 10 * Einsatz"},
    {{G::G2W_10, 2}, "Summe zweier Würfel = 17: Gewinn = 10 * Einsatz"},
    {{G::G2W_5, 1}, "Summe zweier Würfel = 5: Gewinn = 5 * Einsatz"},
    {{G::G2W_5, 2}, "Summe zweier Würfel = 15: Gewinn = 5 * Einsatz"},
    {{G::MQ_1, 6}, "Ein Würfel = 6: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 7}, "Ein Würfel = 7: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 2}, "Ein Würfel = 2: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 1}, "Ein Würfel = 1: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 5}, "Ein Würfel = 5: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 9}, "Ein Würfel = 9: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 8}, "Ein Würfel = 8: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 3}, "Ein Würfel = 3: Gewinn = 3 * Einsatz"},
    {{G::MQ_1, 4}, "Ein Würfel = 4: Gewinn = 3 * Einsatz"},
    {{G::MQ_2, 6}, "6er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 7}, "7er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 2}, "2er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 1}, "1er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 5}, "5er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 9}, "9er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 8}, "8er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 3}, "3er Pasch: Gewinn = 30 * Einsatz"},
    {{G::MQ_2, 4}, "4er Pasch: Gewinn = 30 * Einsatz"},
    {{G::G3W, 1}, "Summe dreier Würfel < 15: Gewinn = 2 * Einsatz"},
    {{G::G3W, 2}, "Summe dreier Würfel = 15: Gewinn = 15 * Einsatz"},
    {{G::G3W, 3}, "Summe dreier Würfel > 15: Gewinn = 2 * Einsatz"},
    {{G::Seq, 1}, "Straße(123): Gewinn = 100 * Einsatz"},
    {{G::Seq, 2}, "Straße(234): Gewinn = 100 * Einsatz"},
    {{G::Seq, 3}, "Straße(345): Gewinn = 100 * Einsatz"},
    {{G::Seq, 4}, "Straße(456): Gewinn = 100 * Einsatz"},
    {{G::Seq, 5}, "Straße(567): Gewinn = 100 * Einsatz"},
    {{G::Seq, 6}, "Straße(678): Gewinn = 100 * Einsatz"},
    {{G::Seq, 7}, "Straße(789): Gewinn = 100 * Einsatz"},
    {{G::Tinn, 1}, "112er Tinn: Gewinn = 200 * Einsatz"},
    {{G::Tinn, 2}, "224er Tinn: Gewinn = 200 * Einsatz"},
    {{G::Tinn, 3}, "336er Tinn: Gewinn = 200 * Einsatz"},
};

// Each entry is looked up by its field, must appear once in the table and must match Tooltip of
// that field's row in Felder.
TEST(Felder, TooltipNenntBedingungUndGewinn) {
    std::set<int> Gesehen;
    for (const Erwarteter_Tooltip& t : Tooltips) {
        // A negative number means the field is not in Felder; the ASSERT stops before Felder is
        // indexed with it.
        const int k = Feldnummer(t.feld);
        ASSERT_GE(k, 0) << Text(t.feld);
        EXPECT_TRUE(Gesehen.insert(k).second) << Text(t.feld) << " twice in this table";
        EXPECT_EQ(Tooltip(Felder[k]), t.Text) << Text(t.feld);
    }
    // With no duplicates and every lookup found, a size of Feld_Anzahl means no field of the board
    // is missing from the table.
    EXPECT_EQ(Gesehen.size(), static_cast<std::size_t>(Feld_Anzahl));
}

}  // namespace
}  // namespace tarvel::test
