#pragma once
// The windows are laid out in twips (1/1440 inch); this is the one place that turns them into
// Qt's logical pixels, 15 twips to the pixel. Qt scales logical pixels to the screen.

#include <QRect>
#include <QString>

namespace tarvel {

inline constexpr int Twips_je_Pixel = 15;

constexpr int Px(int Twips) { return Twips / Twips_je_Pixel; }
inline QRect Twips_Rechteck(int Links, int Oben, int Breite, int Hoehe) {
    return QRect(Px(Links), Px(Oben), Px(Breite), Px(Hoehe));
}

// The object name of one element of a control array, e.g. "lbl_Sequ(3)": the array's name and the
// index in parentheses, so that every window finds its controls the same way.
inline QString Elementname(const QString& Name, int Index) {
    return Name + u'(' + QString::number(Index) + u')';
}

}  // namespace tarvel
