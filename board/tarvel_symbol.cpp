#include "board/tarvel_symbol.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <iterator>

namespace tarvel {

namespace {
// The miniature, in icon pixels: each entry is one coloured area of the board.
struct Kaestchen {
    int x, y, b, h;
    Qt::GlobalColor Farbe;
};
constexpr Kaestchen Miniatur[] = {
    {1, 1, 30, 20, Qt::cyan},                                                    // the board
    {2, 2, 6, 3, Qt::magenta}, {9, 2, 6, 3, Qt::magenta},                        // sums of two, left
    {17, 2, 6, 3, Qt::magenta}, {24, 2, 6, 3, Qt::magenta},                      // sums of two, right
    {2, 6, 11, 9, Qt::red},    {14, 6, 4, 9, Qt::black},  {19, 6, 11, 9, Qt::darkRed},  // squares, column
    {2, 16, 28, 2, Qt::yellow},                                                  // the sequences
    {2, 19, 28, 2, Qt::darkMagenta},                                             // the Tinns
};

using Buchstabe = std::array<const char*, 5>;
constexpr Buchstabe Name[] = {
    {"###", ".#.", ".#.", ".#.", ".#."},  // T
    {".#.", "#.#", "###", "#.#", "#.#"},  // A
    {"##.", "#.#", "##.", "#.#", "#.#"},  // R
    {"#.#", "#.#", "#.#", "#.#", ".#."},  // V
    {"###", "#..", "##.", "#..", "###"},  // E
    {"#..", "#..", "#..", "#..", "###"},  // L
};
}  // namespace

QIcon Tarvel_Symbol() {
    QPixmap Bild(32, 32);
    Bild.fill(Qt::darkGreen);
    QPainter p(&Bild);
    for (const Kaestchen& k : Miniatur) p.fillRect(k.x, k.y, k.b, k.h, k.Farbe);
    // The squares as 3 x 3 grids and the rows as single fields, in the area's dark lines.
    p.setPen(Qt::darkGray);
    for (int i = 1; i < 3; ++i) {
        p.drawLine(2 + i * 11 / 3, 6, 2 + i * 11 / 3, 14);
        p.drawLine(2, 6 + i * 3, 12, 6 + i * 3);
        p.drawLine(19 + i * 11 / 3, 6, 19 + i * 11 / 3, 14);
        p.drawLine(19, 6 + i * 3, 29, 6 + i * 3);
        p.drawLine(14, 6 + i * 3, 17, 6 + i * 3);
    }
    for (int i = 1; i < 7; ++i) p.drawLine(2 + i * 4, 16, 2 + i * 4, 17);
    for (int i = 1; i < 3; ++i) p.drawLine(2 + i * 28 / 3, 19, 2 + i * 28 / 3, 20);
    // The name in block capitals from a 3 x 5 pixel font, each font pixel 1 wide and 2 high.
    p.setPen(Qt::NoPen);
    for (std::size_t b = 0; b < std::size(Name); ++b)
        for (int Zeile = 0; Zeile < 5; ++Zeile)
            for (int Spalte = 0; Spalte < 3; ++Spalte)
                if (Name[b][Zeile][Spalte] == '#') p.fillRect(2 + 5 * int(b) + Spalte, 22 + 2 * Zeile, 1, 2, Qt::white);
    p.end();
    return QIcon(Bild);
}

}  // namespace tarvel
