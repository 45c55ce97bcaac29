#include <QApplication>

#include "info/twips.h"

namespace tarvel {

QFont Schrift(const QString& Familie, double Punkte, bool Fett, bool Kursiv) {
    QFont f(Familie);
    f.setPointSizeF(Punkte);
    f.setBold(Fett);
    f.setItalic(Kursiv);
    return f;
}

QFont Standardschrift() { return Schrift(MS_Sans_Serif, 8.25); }

void Schriften_einrichten() {
    // Liberation Sans has Arial's metrics, so the captions fit the boxes they were laid out for.
    const QStringList Ersatz{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(MS_Sans_Serif, Ersatz);
    QFont::insertSubstitutions(Small_Fonts, Ersatz);
    QApplication::setFont(Standardschrift());
}

}  // namespace tarvel
