#pragma once
// The windows are laid out in twips (1/1440 inch); this is the one place that turns them into
// Qt's logical pixels, 15 twips to the pixel. Qt scales logical pixels to the screen.

#include <QFont>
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

// The font families that the layouts name.
inline const QString MS_Sans_Serif = QStringLiteral("MS Sans Serif");
inline const QString Small_Fonts = QStringLiteral("Small Fonts");

// A font of the layouts: family, size in points, bold, italic.
QFont Schrift(const QString& Familie, double Punkte, bool Fett = false, bool Kursiv = false);

// The default font of every window, "MS Sans Serif" 8.25 points.
QFont Standardschrift();

// The default font, narrowed to the widths of "MS Sans Serif": its stand-in runs a few per cent
// wider, enough to push the long captions of the information windows' labels onto a line that
// the label has no room for.
QFont Schmale_Standardschrift();

// Maps the layouts' families onto faces that Debian has, metric-compatible first.
// Call once after the QApplication exists.
void Schriften_einrichten();

}  // namespace tarvel
