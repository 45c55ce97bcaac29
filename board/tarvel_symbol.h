#pragma once
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace tarvel {
// The program's symbol: a miniature of the board above the name in block capitals. The window
// uses it at 32 x 32; the desktop's icon theme gets it at every size from the same description.

// One filled rectangle of the symbol, in the pixels of a symbol of the given size.
struct Symbolflaeche {
    QRect Rechteck;
    QColor Farbe;
};

// The symbol drawn for its size, back to front: edges on whole pixels, lines at least one pixel
// wide, and the name left out where its 3 x 5 pixel letters no longer fit (16 pixels).
std::vector<Symbolflaeche> Symbol_Flaechen(int Groesse);

QImage Symbol_Bild(int Groesse);
// The same picture as scalable vector graphics, drawn as for 256 pixels.
QString Symbol_Svg();

// The window icon: the 32-pixel picture, with the others up to 64 for the places that show it
// larger or smaller; the icon theme has them all.
QIcon Tarvel_Symbol();
}  // namespace tarvel
