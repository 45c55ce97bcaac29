#pragma once
// The board's retained surface: an off-screen image of the part of the client area that the
// drawings reach, which keeps the die faces, the chart and the emblem through covering and
// uncovering. The window only copies it.
//
// Everything is drawn in twips with a 1-pixel pen and without anti-aliasing, so that drawing
// a figure again in the background colour takes away exactly the pixels it put there.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

class QPainter;

namespace tarvel {

// One pip of a face: its centre as an offset in twips from the die's reference point.
struct Augenmitte {
    int dx;
    int dy;
};

// The pips of one face value, in drawing order.
struct Augenbild {
    int Anzahl;
    std::array<Augenmitte, 9> Mitten;
};

// Augenmuster[Wert - 1]. Not an ordinary die: 3 is a triangle, 4 a diamond, 5 a plus sign,
// 6 and 7 put their side pips between the grid rows.
inline constexpr std::array<Augenbild, 9> Augenmuster{{
    {1, {{{500, 500}}}},
    {2, {{{400, 400}, {600, 600}}}},
    {3, {{{400, 560}, {500, 400}, {600, 560}}}},
    {4, {{{500, 340}, {340, 500}, {500, 660}, {660, 500}}}},
    {5, {{{500, 340}, {340, 500}, {500, 500}, {660, 500}, {500, 660}}}},
    {6, {{{340, 420}, {500, 340}, {660, 420}, {340, 580}, {500, 660}, {660, 580}}}},
    {7, {{{340, 420}, {500, 340}, {660, 420}, {340, 580}, {500, 500}, {660, 580}, {500, 660}}}},
    {8, {{{340, 340}, {500, 340}, {660, 340}, {340, 500}, {660, 500}, {340, 660}, {500, 660}, {660, 660}}}},
    {9, {{{340, 340}, {500, 340}, {660, 340}, {340, 500}, {500, 500}, {660, 500}, {340, 660}, {500, 660},
         {660, 660}}}},
}};

inline constexpr int Augenradius = 60;       // twips
inline constexpr int Rahmen_Anfang = 220;    // frame from (x + 220, y + 220) ...
inline constexpr int Rahmen_Ende = 780;      // ... to (x + 780, y + 780)

class Brettflaeche {
public:
    // Bereich in Qt's logical pixels: the part of the client area that the drawings reach (the
    // board keeps no more than that, see layout::Zeichenbereich); Geraetepixel is the device
    // pixel ratio of the screen the board is on. The image is filled once, here.
    Brettflaeche(QRect Bereich, qreal Geraetepixel, QColor Hintergrund);
    // A surface of the whole area from (0, 0), e.g. the client area, 750 x 487.
    Brettflaeche(QSize logische_Groesse, qreal Geraetepixel, QColor Hintergrund)
        : Brettflaeche(QRect(QPoint(0, 0), logische_Groesse), Geraetepixel, Hintergrund) {}

    // For the window's paint handler: p.drawImage(Bereich().topLeft(), Bild()). Drawing still
    // takes the client area's twips; the image begins at Bereich's corner.
    const QImage& Bild() const { return Bild_; }
    QRect Bereich() const { return Bereich_; }
    QColor Hintergrund() const { return Hintergrund_; }

    // One die face with its reference point (x, y): the pips as discs, then the 560 x 560
    // frame outline. A value outside 1 to 9 draws nothing.
    void Augen_zeichnen(int Wert, int x, int y, QColor Farbe);

    // The emblem about (X, Y) with radius R: circle, base and left side of the outer
    // triangle, the arrow at 60 degrees and the arc about the lower left corner.
    void Emblem_zeichnen(float X, float Y, float R, int rot, int gruen, int blau);

    // A straight line in twips.
    void Linie(int x1, int y1, int x2, int y2, QColor Farbe);

private:
    void Einrichten(QPainter& p, QColor Farbe) const;

    QRect Bereich_;
    QImage Bild_;
    QColor Hintergrund_;
};

}  // namespace tarvel
