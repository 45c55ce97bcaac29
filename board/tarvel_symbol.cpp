#include "board/tarvel_symbol.h"

#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <iterator>

namespace tarvel {

namespace {
// The picture is laid out on the window icon's 32 x 32 grid. Each entry is one coloured area of
// the board, split into fields by dark lines.
struct Kaestchen {
    int x, y, b, h;
    Qt::GlobalColor Farbe;
    int Spalten = 1, Zeilen = 1;
};
constexpr Kaestchen Miniatur[] = {
    {1, 1, 30, 20, Qt::cyan},                                                     // the board
    {2, 2, 6, 3, Qt::magenta}, {9, 2, 6, 3, Qt::magenta},                         // sums of two, left
    {17, 2, 6, 3, Qt::magenta}, {24, 2, 6, 3, Qt::magenta},                       // sums of two, right
    {2, 6, 11, 9, Qt::red, 3, 3}, {14, 6, 4, 9, Qt::black, 1, 3}, {19, 6, 11, 9, Qt::darkRed, 3, 3},  // squares, column
    {2, 16, 28, 2, Qt::yellow, 7},                                                // the sequences
    {2, 19, 28, 2, Qt::darkMagenta, 3},                                           // the Tinns
};
// At 16 pixels the fields' lines and the name no longer fit: the areas alone, laid out anew on
// the 16 x 16 grid so that every gap stays a whole pixel.
constexpr Kaestchen Miniatur_16[] = {
    {1, 1, 14, 14, Qt::cyan},
    {2, 2, 2, 2, Qt::magenta}, {5, 2, 2, 2, Qt::magenta}, {9, 2, 2, 2, Qt::magenta}, {12, 2, 2, 2, Qt::magenta},
    {2, 5, 4, 5, Qt::red},     {7, 5, 2, 5, Qt::black},   {10, 5, 4, 5, Qt::darkRed},
    {2, 11, 12, 1, Qt::yellow},
    {2, 13, 12, 1, Qt::darkMagenta},
};
constexpr int Raster = 32;
constexpr int Name_oben = 22;  // the name stands below the board

using Buchstabe = std::array<const char*, 5>;
constexpr Buchstabe Name[] = {
    {"###", ".#.", ".#.", ".#.", ".#."},  // T
    {".#.", "#.#", "###", "#.#", "#.#"},  // A
    {"##.", "#.#", "##.", "#.#", "#.#"},  // R
    {"#.#", "#.#", "#.#", "#.#", ".#."},  // V
    {"###", "#..", "##.", "#..", "###"},  // E
    {"#..", "#..", "#..", "#..", "###"},  // L
};
constexpr int Buchstaben = int(std::size(Name));

// Positions on a grid of Gitter x Gitter to pixels of a symbol of size N. Every edge lands on a whole pixel, so the
// picture is crisp at any size; across, the rounding mirrors at the middle so that what is
// centred on the grid stays centred.
struct Abbildung {
    int N, Gitter;
    int x(int g) const { return 2 * g <= Gitter ? (g * N + Gitter / 2) / Gitter : N - x(Gitter - g); }
    int y(int g) const { return (g * N + Gitter / 2) / Gitter; }
};
}  // namespace

std::vector<Symbolflaeche> Symbol_Flaechen(int N) {
    std::vector<Symbolflaeche> Flaechen{{QRect(0, 0, N, N), Qt::darkGreen}};
    // The name needs 6 letters 3 pixels wide with a pixel between them.
    if (N < Buchstaben * 3 + Buchstaben - 1) {
        const Abbildung A{N, 16};
        for (const Kaestchen& k : Miniatur_16)
            Flaechen.push_back({QRect(A.x(k.x), A.y(k.y), A.x(k.x + k.b) - A.x(k.x), A.y(k.y + k.h) - A.y(k.y)), k.Farbe});
        return Flaechen;
    }
    const Abbildung A{N, Raster};
    const int Strich = std::max(1, N / 64);  // the field lines: one pixel at 32, thinner than scaling would make them
    for (const Kaestchen& k : Miniatur) {
        const int x0 = A.x(k.x), x1 = A.x(k.x + k.b), y0 = A.y(k.y), y1 = A.y(k.y + k.h);
        Flaechen.push_back({QRect(x0, y0, x1 - x0, y1 - y0), k.Farbe});
        for (int i = 1; i < k.Spalten; ++i)
            Flaechen.push_back({QRect(x0 + i * (x1 - x0) / k.Spalten - Strich / 2, y0, Strich, y1 - y0), Qt::darkGray});
        for (int i = 1; i < k.Zeilen; ++i)
            Flaechen.push_back({QRect(x0, y0 + i * (y1 - y0) / k.Zeilen - Strich / 2, x1 - x0, Strich), Qt::darkGray});
    }
    // The name from the 3 x 5 pixel font, each font pixel as wide as the grid is scaled and twice
    // as high, the letters two font pixels apart where there is room, else closer.
    const int Breite = std::max(1, (N + Raster / 2) / Raster);
    const int Abstand = std::clamp((N - 2 - Buchstaben * 3 * Breite) / (Buchstaben - 1), 1, 2 * Breite);
    const int links = (N - Buchstaben * 3 * Breite - (Buchstaben - 1) * Abstand) / 2;
    const int Hoehe = (N - A.y(Name_oben)) / 5;
    const int oben = A.y(Name_oben) + (N - A.y(Name_oben) - 5 * Hoehe) / 2;
    for (int b = 0; b < Buchstaben; ++b)
        for (int Zeile = 0; Zeile < 5; ++Zeile)
            for (int Spalte = 0; Spalte < 3; ++Spalte)
                if (Name[b][Zeile][Spalte] == '#')
                    Flaechen.push_back({QRect(links + b * (3 * Breite + Abstand) + Spalte * Breite, oben + Zeile * Hoehe,
                                              Breite, Hoehe),
                                        Qt::white});
    return Flaechen;
}

QImage Symbol_Bild(int Groesse) {
    QImage Bild(Groesse, Groesse, QImage::Format_RGB32);
    QPainter p(&Bild);
    for (const Symbolflaeche& f : Symbol_Flaechen(Groesse)) p.fillRect(f.Rechteck, f.Farbe);
    return Bild;
}

QString Symbol_Svg() {
    constexpr int N = 256;
    QString Text;
    QTextStream s(&Text);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << N << "\" height=\"" << N << "\" viewBox=\"0 0 " << N
      << ' ' << N << "\" shape-rendering=\"crispEdges\">\n"
      << "<title>Tarvel</title>\n";
    for (const Symbolflaeche& f : Symbol_Flaechen(N))
        s << "<rect x=\"" << f.Rechteck.x() << "\" y=\"" << f.Rechteck.y() << "\" width=\"" << f.Rechteck.width()
          << "\" height=\"" << f.Rechteck.height() << "\" fill=\"" << f.Farbe.name() << "\"/>\n";
    s << "</svg>\n";
    return Text;
}

QIcon Tarvel_Symbol() {
    QIcon Symbol;
    // Up to 64 pixels, a 32-pixel place on a doubled screen: Qt hands every size to the X
    // server before the window shows, and 128 and 256 were four fifths of that, and of the icon's
    // memory. Launchers and docks take the large ones from the installed icon theme.
    for (int Groesse : {16, 24, 32, 48, 64}) Symbol.addPixmap(QPixmap::fromImage(Symbol_Bild(Groesse)));
    return Symbol;
}

}  // namespace tarvel
