/*
 * Holds the data behind the betting table: the group names, the 35 rows of field data in
 * evaluation order, and two helpers that turn a row into a tooltip or a field back into its row.
 * Rules and board both address fields through the same row order.
 */
#include "engine/feld.h"

namespace tarvel {

namespace {
using G = Feldgruppe;
}

// The names stand in the order of the Feldgruppe enumerators, because the enumerator's numeric
// value indexes the array directly.
std::string_view Gruppenname(Feldgruppe g) {
    constexpr std::array<std::string_view, Gruppen_Anzahl> Namen{"2W_10", "2W_5", "3W", "MQ_1",
                                                                 "MQ_2",  "Seq",  "Tinn"};
    return Namen[Gruppennummer(g)];
}

// Row order is the evaluation and flash order, not the order of Alle_Gruppen: G3W follows MQ_2
// here. Within MQ_1 and MQ_2 the rows run 6, 7, 2, 1, 5, 9, 8, 3, 4, so a field's Index is the
// value bet on, not its position in the group.
const std::array<Felddaten, Feld_Anzahl> Felder{{
    {{G::G2W_10, 1}, "= 3", "Summe zweier Würfel = 3", 10, "Zweiersumme 3"},
    {{G::G2W_10, 2}, "= 17", "Summe zweier Würfel = 17", 10, "Zweiersumme 17"},
    {{G::G2W_5, 1}, "= 5", "Summe zweier Würfel = 5", 5, "Zweiersumme 5"},
    {{G::G2W_5, 2}, "= 15", "Summe zweier Würfel = 15", 5, "Zweiersumme 15"},
    {{G::MQ_1, 6}, "6", "Ein Würfel = 6", 3, "Ein Würfel 6"},
    {{G::MQ_1, 7}, "7", "Ein Würfel = 7", 3, "Ein Würfel 7"},
    {{G::MQ_1, 2}, "2", "Ein Würfel = 2", 3, "Ein Würfel 2"},
    {{G::MQ_1, 1}, "1", "Ein Würfel = 1", 3, "Ein Würfel 1"},
    {{G::MQ_1, 5}, "5", "Ein Würfel = 5", 3, "Ein Würfel 5"},
    {{G::MQ_1, 9}, "9", "Ein Würfel = 9", 3, "Ein Würfel 9"},
    {{G::MQ_1, 8}, "8", "Ein Würfel = 8", 3, "Ein Würfel 8"},
    {{G::MQ_1, 3}, "3", "Ein Würfel = 3", 3, "Ein Würfel 3"},
    {{G::MQ_1, 4}, "4", "Ein Würfel = 4", 3, "Ein Würfel 4"},
    {{G::MQ_2, 6}, "66", "6er Pasch", 30, "6er Pasch"},
    {{G::MQ_2, 7}, "77", "7er Pasch", 30, "7er Pasch"},
    {{G::MQ_2, 2}, "22", "2er Pasch", 30, "2er Pasch"},
    {{G::MQ_2, 1}, "11", "1er Pasch", 30, "1er Pasch"},
    {{G::MQ_2, 5}, "55", "5er Pasch", 30, "5er Pasch"},
    {{G::MQ_2, 9}, "99", "9er Pasch", 30, "9er Pasch"},
    {{G::MQ_2, 8}, "88", "8er Pasch", 30, "8er Pasch"},
    {{G::MQ_2, 3}, "33", "3er Pasch", 30, "3er Pasch"},
    {{G::MQ_2, 4}, "44", "4er Pasch", 30, "4er Pasch"},
    {{G::G3W, 1}, "< 15", "Summe dreier Würfel < 15", 2, "Dreiersumme unter 15"},
    {{G::G3W, 2}, "= 15", "Summe dreier Würfel = 15", 15, "Dreiersumme 15"},
    {{G::G3W, 3}, "> 15", "Summe dreier Würfel > 15", 2, "Dreiersumme über 15"},
    {{G::Seq, 1}, "123", "Straße(123)", 100, "Straße 1 2 3"},
    {{G::Seq, 2}, "234", "Straße(234)", 100, "Straße 2 3 4"},
    {{G::Seq, 3}, "345", "Straße(345)", 100, "Straße 3 4 5"},
    {{G::Seq, 4}, "456", "Straße(456)", 100, "Straße 4 5 6"},
    {{G::Seq, 5}, "567", "Straße(567)", 100, "Straße 5 6 7"},
    {{G::Seq, 6}, "678", "Straße(678)", 100, "Straße 6 7 8"},
    {{G::Seq, 7}, "789", "Straße(789)", 100, "Straße 7 8 9"},
    {{G::Tinn, 1}, "112", "112er Tinn", 200, "Tinn 1 1 2"},
    {{G::Tinn, 2}, "224", "224er Tinn", 200, "Tinn 2 2 4"},
    {{G::Tinn, 3}, "336", "336er Tinn", 200, "Tinn 3 3 6"},
}};

// For the 6er Pasch row this gives "6er Pasch: Gewinn = 30 * Einsatz"; std::to_string writes the
// int16 factor as a plain decimal number.
std::string Tooltip(const Felddaten& d) {
    return std::string(d.Bedingung) + ": Gewinn = " + std::to_string(d.Faktor) + " * Einsatz";
}

// Linear search over all 35 rows. A field not in the table, such as index 0 or an index past its
// group's size, gives -1. Example: {MQ_1, 1} is row 7, so its Blinkcode is 8.
int Feldnummer(Feld f) {
    for (int k = 0; k < Feld_Anzahl; ++k)
        if (Felder[k].feld == f) return k;
    return -1;
}

}  // namespace tarvel
