#pragma once
// Reading the retained surface at places given in twips, whatever its device pixel ratio.
// Aliased drawing puts a point at a fractional device position on one of the neighbouring
// pixels, so "drawn" looks one device pixel around the point, and "not drawn" demands the
// whole neighbourhood be background.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <cmath>

#include "common/twips.h"

namespace tarvel::pruefen {

// A bare board surface: its size in logical pixels and its background.
inline const QSize Brett(750, 487);
inline const QColor Gruen(0, 128, 0);

// Device pixels per twip.
inline qreal Massstab(const QImage& Bild) { return Bild.devicePixelRatio() / Twips_je_Pixel; }

inline QPoint Pixel(const QImage& Bild, QPointF Twips) {
    const qreal s = Massstab(Bild);
    return QPoint(static_cast<int>(std::floor(Twips.x() * s)), static_cast<int>(std::floor(Twips.y() * s)));
}

// Twips of the centre of a device pixel.
inline QPointF Mitte_in_Twips(const QImage& Bild, int px, int py) {
    const qreal s = Massstab(Bild);
    return QPointF((px + 0.5) / s, (py + 0.5) / s);
}

inline bool Farbe_nahe(const QImage& Bild, QPointF Twips, QColor Farbe, int Umkreis = 1) {
    const QPoint m = Pixel(Bild, Twips);
    for (int dy = -Umkreis; dy <= Umkreis; ++dy)
        for (int dx = -Umkreis; dx <= Umkreis; ++dx) {
            const QPoint p = m + QPoint(dx, dy);
            if (Bild.valid(p) && Bild.pixel(p) == Farbe.rgb()) return true;
        }
    return false;
}

inline bool Nur_Farbe_nahe(const QImage& Bild, QPointF Twips, QColor Farbe, int Umkreis = 1) {
    const QPoint m = Pixel(Bild, Twips);
    for (int dy = -Umkreis; dy <= Umkreis; ++dy)
        for (int dx = -Umkreis; dx <= Umkreis; ++dx) {
            const QPoint p = m + QPoint(dx, dy);
            if (Bild.valid(p) && Bild.pixel(p) != Farbe.rgb()) return false;
        }
    return true;
}

inline QColor Farbe_bei(const QImage& Bild, QPointF Twips) { return Bild.pixelColor(Pixel(Bild, Twips)); }

}  // namespace tarvel::pruefen
