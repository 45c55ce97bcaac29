#include "engine/feld.h"

namespace tarvel {

namespace {
using G = Feldgruppe;
}

std::string_view Gruppenname(Feldgruppe g) {
    constexpr std::array<std::string_view, Gruppen_Anzahl> Namen{"2W_10", "2W_5", "3W", "MQ_1",
                                                                 "MQ_2",  "Seq",  "Tinn"};
    return Namen[Gruppennummer(g)];
}

const std::array<Felddaten, Feld_Anzahl> Felder{{
    {{G::G2W_10, 1}, "= 3", "Summe zweier Würfel = 3", 10},
    {{G::G2W_10, 2}, "= 17", "Summe zweier Würfel = 17", 10},
    {{G::G2W_5, 1}, "= 5", "Summe zweier Würfel = 5", 5},
    {{G::G2W_5, 2}, "= 15", "Summe zweier Würfel = 15", 5},
    {{G::MQ_1, 6}, "6", "Ein Würfel = 6", 3},
    {{G::MQ_1, 7}, "7", "Ein Würfel = 7", 3},
    {{G::MQ_1, 2}, "2", "Ein Würfel = 2", 3},
    {{G::MQ_1, 1}, "1", "Ein Würfel = 1", 3},
    {{G::MQ_1, 5}, "5", "Ein Würfel = 5", 3},
    {{G::MQ_1, 9}, "9", "Ein Würfel = 9", 3},
    {{G::MQ_1, 8}, "8", "Ein Würfel = 8", 3},
    {{G::MQ_1, 3}, "3", "Ein Würfel = 3", 3},
    {{G::MQ_1, 4}, "4", "Ein Würfel = 4", 3},
    {{G::MQ_2, 6}, "66", "6er Pasch", 30},
    {{G::MQ_2, 7}, "77", "7er Pasch", 30},
    {{G::MQ_2, 2}, "22", "2er Pasch", 30},
    {{G::MQ_2, 1}, "11", "1er Pasch", 30},
    {{G::MQ_2, 5}, "55", "5er Pasch", 30},
    {{G::MQ_2, 9}, "99", "9er Pasch", 30},
    {{G::MQ_2, 8}, "88", "8er Pasch", 30},
    {{G::MQ_2, 3}, "33", "3er Pasch", 30},
    {{G::MQ_2, 4}, "44", "4er Pasch", 30},
    {{G::G3W, 1}, "< 15", "Summe dreier Würfel < 15", 2},
    {{G::G3W, 2}, "= 15", "Summe dreier Würfel = 15", 15},
    {{G::G3W, 3}, "> 15", "Summe dreier Würfel > 15", 2},
    {{G::Seq, 1}, "123", "Straße(123)", 100},
    {{G::Seq, 2}, "234", "Straße(234)", 100},
    {{G::Seq, 3}, "345", "Straße(345)", 100},
    {{G::Seq, 4}, "456", "Straße(456)", 100},
    {{G::Seq, 5}, "567", "Straße(567)", 100},
    {{G::Seq, 6}, "678", "Straße(678)", 100},
    {{G::Seq, 7}, "789", "Straße(789)", 100},
    {{G::Tinn, 1}, "112", "112er Tinn", 200},
    {{G::Tinn, 2}, "224", "224er Tinn", 200},
    {{G::Tinn, 3}, "336", "336er Tinn", 200},
}};

std::string Tooltip(const Felddaten& d) {
    return std::string(d.Bedingung) + ": Gewinn = " + std::to_string(d.Faktor) + " * Einsatz";
}

int Feldnummer(Feld f) {
    for (int k = 0; k < Feld_Anzahl; ++k)
        if (Felder[k].feld == f) return k;
    return -1;
}

}  // namespace tarvel
