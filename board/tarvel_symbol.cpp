#include "board/tarvel_symbol.h"

#include <QPainter>
#include <QPixmap>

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
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);  // 16 colours: no blended edges
    p.setFont(f);
    p.drawText(QRect(0, 22, 32, 10), Qt::AlignCenter, QStringLiteral("TARVEL"));
    p.end();
    return QIcon(Bild);
}

}  // namespace tarvel
