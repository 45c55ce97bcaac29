#pragma once
// The fonts that the windows' layouts name, and the Debian faces that stand in for them.

#include <QFont>
#include <QString>

namespace tarvel {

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
