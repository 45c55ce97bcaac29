/*
 * Defines the table of tests that decide which fields a throw wins. Each entry pairs a field with
 * a Bedingung built by the small constexpr helpers, and Bedingung::erfuellt checks one throw
 * against it by its Art. The table is a compile-time constant that is read in order, so its order
 * is the evaluation order.
 */
#include "engine/auswertung.h"

namespace tarvel {

namespace {
using G = Feldgruppe;
using A = Bedingung::Art;

constexpr Bedingung Summe_zweier(int s) { return {A::Summe_zweier, s}; }
constexpr Bedingung Einer(int v, int a, int b) { return {A::Einer_auf, v, a, b}; }
constexpr Bedingung Pasch(int v, int a, int b) { return {A::Pasch_auf, v, a, b}; }
// All three sum tests compare the throw's sum with 15; only the comparison differs.
constexpr Bedingung Summe_dreier(A art) { return {art, 15}; }
constexpr Bedingung Folge(Wurf f1, Wurf f2) { return {A::Reihenfolge, 0, 0, 0, f1, f2}; }
// A Tinn has a single order on the dice, so the same throw fills both Folge slots.
constexpr Bedingung Tinn(Wurf f) { return Folge(f, f); }
constexpr Wurf W(std::int16_t a, std::int16_t b, std::int16_t c) { return Wurf{{a, b, c}}; }
}  // namespace

// The dice are read 1-based, through w(1) to w(3).
bool Bedingung::erfuellt(const Wurf& w) const {
    const int Summe = w(1) + w(2) + w(3);
    switch (art) {
        case Art::Summe_zweier:
            // For the throw 9 9 8, Summe_zweier(17) holds, because die 1 plus die 3 makes 17.
            return w(1) + w(2) == Zahl || w(1) + w(3) == Zahl || w(2) + w(3) == Zahl;
        // Einer(6, 1, 3) on the throw 6 2 5 holds by die 1 alone; Pasch(6, 1, 3) would also need a
        // 6 on die 3.
        case Art::Einer_auf: return w(Wuerfel_a) == Zahl || w(Wuerfel_b) == Zahl;
        case Art::Pasch_auf: return w(Wuerfel_a) == Zahl && w(Wuerfel_b) == Zahl;
        case Art::Summe_unter: return Summe < Zahl;
        case Art::Summe_gleich: return Summe == Zahl;
        case Art::Summe_ueber: return Summe > Zahl;
        // The throw is compared die by die, so 1 3 2 wins Seq 1 but 3 1 2 does not.
        case Art::Reihenfolge: return w == Folge_1 || w == Folge_2;
    }
    // Every Art returns inside the switch; this line is reached only for a value outside the enum.
    return false;
}

// Moving an entry changes its field's Blinkcode and breaks the match with Felder[k - 1].feld.
// Within a group, the entries are sorted by the pair of dice they test, not by value.
const std::array<Pruefung, Feld_Anzahl> Pruefungen{{
    {{G::G2W_10, 1}, Summe_zweier(3)},
    {{G::G2W_10, 2}, Summe_zweier(17)},
    {{G::G2W_5, 1}, Summe_zweier(5)},
    {{G::G2W_5, 2}, Summe_zweier(15)},
    {{G::MQ_1, 6}, Einer(6, 1, 3)},
    {{G::MQ_1, 7}, Einer(7, 1, 3)},
    {{G::MQ_1, 2}, Einer(2, 1, 3)},
    {{G::MQ_1, 1}, Einer(1, 1, 2)},
    {{G::MQ_1, 5}, Einer(5, 1, 2)},
    {{G::MQ_1, 9}, Einer(9, 1, 2)},
    {{G::MQ_1, 8}, Einer(8, 2, 3)},
    {{G::MQ_1, 3}, Einer(3, 2, 3)},
    {{G::MQ_1, 4}, Einer(4, 2, 3)},
    {{G::MQ_2, 6}, Pasch(6, 1, 3)},
    {{G::MQ_2, 7}, Pasch(7, 1, 3)},
    {{G::MQ_2, 2}, Pasch(2, 1, 3)},
    {{G::MQ_2, 1}, Pasch(1, 1, 2)},
    {{G::MQ_2, 5}, Pasch(5, 1, 2)},
    {{G::MQ_2, 9}, Pasch(9, 1, 2)},
    {{G::MQ_2, 8}, Pasch(8, 2, 3)},
    {{G::MQ_2, 3}, Pasch(3, 2, 3)},
    {{G::MQ_2, 4}, Pasch(4, 2, 3)},
    {{G::G3W, 1}, Summe_dreier(A::Summe_unter)},
    {{G::G3W, 2}, Summe_dreier(A::Summe_gleich)},
    {{G::G3W, 3}, Summe_dreier(A::Summe_ueber)},
    {{G::Seq, 1}, Folge(W(1, 3, 2), W(2, 1, 3))},
    {{G::Seq, 2}, Folge(W(2, 3, 4), W(2, 4, 3))},
    {{G::Seq, 3}, Folge(W(5, 3, 4), W(5, 4, 3))},
    {{G::Seq, 4}, Folge(W(5, 4, 6), W(6, 5, 4))},
    {{G::Seq, 5}, Folge(W(6, 5, 7), W(7, 5, 6))},
    {{G::Seq, 6}, Folge(W(6, 8, 7), W(7, 8, 6))},
    {{G::Seq, 7}, Folge(W(7, 9, 8), W(9, 8, 7))},
    {{G::Tinn, 1}, Tinn(W(1, 1, 2))},
    {{G::Tinn, 2}, Tinn(W(2, 4, 2))},
    {{G::Tinn, 3}, Tinn(W(6, 3, 3))},
}};

}  // namespace tarvel
