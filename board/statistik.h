#pragma once
// The throw history (layout::Verlauf_Reihen rows of three boxes) and the frequency chart of the values 1 to 9.
// The state behind them lives as long as the board; a new game empties only the boxes.

#include <QColor>
#include <array>
#include <cstdint>
#include <vector>

#include "board/brettlayout.h"
#include "engine/wuerfel.h"

class QLabel;
class QLineEdit;

namespace tarvel {

class Brettflaeche;

// Txt_Wurf[r - 1][i - 1] is box i (die i) of row r; row 1 (Txt_Wurf_1) is the top row.
using Verlaufskaesten = std::array<std::array<QLineEdit*, 3>, layout::Verlauf_Reihen>;

inline const QColor Kasten_Weiss{255, 255, 255};
inline const QColor Kasten_Neu{200, 100, 200};  // the newest throw while the grid fills

// A history box's background: the palette's Base role, which a line edit paints flat.
void Kasten_faerben(QLineEdit* Kasten, QColor Farbe);
QColor Kastenfarbe(const QLineEdit* Kasten);

class Statistik {
public:
    // The controls belong to the board window and must outlive this object.
    Statistik(Brettflaeche& Flaeche, QLabel* lbl_scala, QLineEdit* txt_Spiel_Nr, const Verlaufskaesten& Txt_Wurf);

    // End of a turn that neither broke the bank nor lost the game: scale and axes, the turn
    // number, the history grid and the bars of the values just thrown.
    void Nachfuehren(std::int32_t Spiel_Nr, const Wurf& w);

    // New game: every box white and empty. The store, the counters and the chart stay.
    void Verlauf_leeren();

    // Row 1 to Verlauf_Reihen + 1, die 1 to 3.
    std::int16_t Verlauf(int Zeile, int Wuerfel) const { return Verlauf_[Zeile - 1][Wuerfel - 1]; }
    // The throws of the game that the history shows, the newest first, after `Spiel_Nr` turns.
    std::vector<Wurf> Neueste_zuerst(std::int32_t Spiel_Nr) const;
    // Value 1 to 9.
    std::int16_t Haeufigkeit(int Wert) const { return Haeufigkeit_[Wert - 1]; }

    // For tests: puts a counter where earlier turns would have left it. Draws nothing.
    void Haeufigkeit_setzen(int Wert, std::int16_t Anzahl) { Haeufigkeit_[Wert - 1] = Anzahl; }

private:
    void Achsen_zeichnen();
    void Verlauf_nachfuehren(std::int32_t Spiel_Nr, const Wurf& w);
    void Haeufigkeit_nachfuehren(const Wurf& w);
    void Balken_zeichnen(int Wert, QColor Farbe);
    // The boxes of `Reihe` (0: none) say that they hold the newest throw, as its highlight shows.
    void Neueste_Reihe_nennen(int Reihe);

    Brettflaeche& Flaeche_;
    QLabel* lbl_scala_;
    QLineEdit* txt_Spiel_Nr_;
    Verlaufskaesten Txt_Wurf_;

    // The grid's rows as the full grid shows them, oldest first; the row past them holds the
    // newest throw for a moment before the rows move up.
    std::array<std::array<std::int16_t, 3>, layout::Verlauf_Reihen + 1> Verlauf_{};
    std::array<std::int16_t, 9> Haeufigkeit_{};
};

}  // namespace tarvel
