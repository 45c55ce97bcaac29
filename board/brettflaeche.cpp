#include "board/brettflaeche.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "common/twips.h"

namespace tarvel {

Brettflaeche::Brettflaeche(QRect Bereich, qreal Geraetepixel, QColor Hintergrund)
    : Bereich_(Bereich), Bild_(Bereich.size() * Geraetepixel, QImage::Format_RGB32), Hintergrund_(Hintergrund) {
    Bild_.setDevicePixelRatio(Geraetepixel);
    Bild_.fill(Hintergrund_);
}

// The painter on the image already scales by the device pixel ratio; on top of that the image
// begins at the area's corner, and one logical pixel is 15 twips. Cosmetic pen, so the twip scale does not widen it; its width
// is counted in device pixels, so one logical pixel is the device pixel ratio. No
// anti-aliasing: a blended edge would leave a trace when the figure is drawn over in green.
void Brettflaeche::Einrichten(QPainter& p, QColor Farbe) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-Bereich_.topLeft());
    p.scale(1.0 / Twips_je_Pixel, 1.0 / Twips_je_Pixel);
    QPen Stift(Farbe);
    Stift.setCosmetic(true);
    Stift.setWidthF(Bild_.devicePixelRatio());
    p.setPen(Stift);
    p.setBrush(Qt::NoBrush);
}

void Brettflaeche::Augen_zeichnen(int Wert, int x, int y, QColor Farbe) {
    if (Wert < 1 || Wert > static_cast<int>(Augenmuster.size())) return;
    QPainter p(&Bild_);
    Einrichten(p, Farbe);

    const Augenbild& Bild = Augenmuster[Wert - 1];
    // A pip is a circle of radius 60 outlined and filled in one colour: a disc reaching half a
    // pixel past the circle. It is filled as such a disc, without a pen: an aliased outline
    // and an aliased fill disagree by a pixel here and there, which leaves stubs on a disc of
    // four pixels' radius.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Farbe);
    const qreal r = Augenradius + Twips_je_Pixel / 2.0;
    for (int k = 0; k < Bild.Anzahl; ++k) {
        const QPointF Mitte(x + Bild.Mitten[k].dx, y + Bild.Mitten[k].dy);
        p.drawEllipse(Mitte, r, r);
    }
    p.restore();
    p.drawRect(QRectF(QPointF(x + Rahmen_Anfang, y + Rahmen_Anfang), QPointF(x + Rahmen_Ende, y + Rahmen_Ende)));
}

void Brettflaeche::Emblem_zeichnen(float X, float Y, float R, int rot, int gruen, int blau) {
    QPainter p(&Bild_);
    Einrichten(p, QColor(rot, gruen, blau));

    X = std::floor(X);
    Y = std::floor(Y);
    const float h = R * std::sqrt(3.0f);
    auto Punkt = [](float px, float py) { return QPointF(px, py); };

    p.drawEllipse(Punkt(X, Y), R, R);

    const QPointF Links_unten = Punkt(X - h, Y + R);
    p.drawLine(Links_unten, Punkt(X + h, Y + R));  // base
    p.drawLine(Links_unten, Punkt(X, Y - 2 * R));  // left side; the right side stays open

    // Arrow on the radius at 60 degrees, from the circle outward, head pointing away.
    const float Px_ = X + R / 2, Py_ = Y - h / 2;
    const float Tx = Px_ + R / 4, Ty = Py_ - h / 4;
    p.drawLine(Punkt(Px_, Py_), Punkt(Tx, Ty));
    p.drawLine(Punkt(Tx, Ty), Punkt(Tx - h / 4, Ty + R / 8));
    p.drawLine(Punkt(Tx, Ty), Punkt(Tx + h / 50, Ty + R / 2.5f));

    // Arc about the lower left corner with radius h, counter-clockwise from 5.6 rad through 0
    // to 1.58 rad: it touches the base and the left side where the circle does.
    constexpr double Grad_je_Bogen = 180.0 / std::numbers::pi;
    constexpr double Anfang = 5.6 * Grad_je_Bogen;
    constexpr double Spanne = (1.58 + 2 * std::numbers::pi - 5.6) * Grad_je_Bogen;
    const QRectF Kreis(Links_unten.x() - h, Links_unten.y() - h, 2 * h, 2 * h);
    QPainterPath Bogen;
    Bogen.arcMoveTo(Kreis, Anfang);
    Bogen.arcTo(Kreis, Anfang, Spanne);
    p.drawPath(Bogen);
}

void Brettflaeche::Linie(int x1, int y1, int x2, int y2, QColor Farbe) {
    QPainter p(&Bild_);
    Einrichten(p, Farbe);
    p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

}  // namespace tarvel
