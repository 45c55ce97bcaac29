#pragma once
// The betting table: seven groups of fields, and the 35 fields with caption, condition and payout.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

// Group names that start with a digit get a "G" in front ("2W_10" -> G2W_10).
enum class Feldgruppe : std::uint8_t { G2W_10, G2W_5, G3W, MQ_1, MQ_2, Seq, Tinn };

inline constexpr int Gruppen_Anzahl = 7;

// The groups in their fixed order, for loops "group by group".
inline constexpr std::array<Feldgruppe, Gruppen_Anzahl> Alle_Gruppen{
    Feldgruppe::G2W_10, Feldgruppe::G2W_5, Feldgruppe::G3W, Feldgruppe::MQ_1,
    Feldgruppe::MQ_2,   Feldgruppe::Seq,   Feldgruppe::Tinn};

constexpr int Gruppennummer(Feldgruppe g) { return static_cast<int>(g); }

// How many fields a group has: 2, 2, 3, 9, 9, 7, 3.
constexpr int Felder_in_Gruppe(Feldgruppe g) {
    constexpr std::array<int, Gruppen_Anzahl> Anzahl{2, 2, 3, 9, 9, 7, 3};
    return Anzahl[Gruppennummer(g)];
}

// The group's name as the game writes it ("2W_10", "MQ_1", ...).
std::string_view Gruppenname(Feldgruppe g);

// One field: its group and its 1-based index, which is also the index of its button and bet label.
// In MQ_1 and MQ_2 the index is the value bet on.
struct Feld {
    Feldgruppe Gruppe{};
    int Index = 1;
    friend constexpr bool operator==(Feld, Feld) = default;
};

// Whether the field exists: a known group and an index from 1 to the group's size. The rules
// take no chip on or off a field that does not, so a bad index can never reach the bets.
constexpr bool Gueltig(Feld f) {
    const int g = Gruppennummer(f.Gruppe);
    return g >= 0 && g < Gruppen_Anzahl && f.Index >= 1 && f.Index <= Felder_in_Gruppe(f.Gruppe);
}

// Number of a field's test in the evaluation order, 1 to 35; it names the field that flashes.
using Blinkcode = std::uint8_t;
inline constexpr int Feld_Anzahl = 35;

struct Felddaten {
    Feld feld;
    std::string_view Beschriftung;  // caption of the field button, UTF-8
    std::string_view Bedingung;     // the winning throw in words ("6er Pasch"), UTF-8
    std::int16_t Faktor;            // the multiple of the bet that a winning field pays
    std::string_view Kurzname;      // the condition as a voice says it, short and without symbols
                                    // ("Zweiersumme 17", "Straße 4 5 6"), UTF-8
};

// The field button's tooltip, from its condition and payout:
// "Summe zweier Würfel = 3: Gewinn = 10 * Einsatz".
std::string Tooltip(const Felddaten& d);

// The 35 fields in evaluation order: entry k-1 is the field with Blinkcode k.
// The board lays its buttons out in the same order.
extern const std::array<Felddaten, Feld_Anzahl> Felder;

// The field's row in Felder (its Blinkcode minus 1).
int Feldnummer(Feld f);

// Per-field values, addressed by Feld, kept 1-based like the board's control arrays.
template <typename T>
class Je_Feld {
public:
    T& operator[](Feld f) { return Werte[Gruppennummer(f.Gruppe)][f.Index]; }
    const T& operator[](Feld f) const { return Werte[Gruppennummer(f.Gruppe)][f.Index]; }

private:
    std::array<std::array<T, 10>, Gruppen_Anzahl> Werte{};  // index 0 unused
};

}  // namespace tarvel
