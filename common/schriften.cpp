#include <QApplication>

#include "common/schriften.h"

namespace tarvel {

QFont Schrift(const QString& Familie, double Punkte, bool Fett, bool Kursiv) {
    QFont f(Familie);
    f.setPointSizeF(Punkte);
    f.setBold(Fett);
    f.setItalic(Kursiv);
    return f;
}

QFont Standardschrift() { return Schrift(MS_Sans_Serif, 8.25); }

QFont Schmale_Standardschrift() {
    QFont f = Standardschrift();
    f.setStretch(95);
    return f;
}

void Schriften_einrichten() {
    // Liberation Sans has Arial's metrics, so the captions fit the boxes they were laid out for.
    const QStringList Ersatz{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(MS_Sans_Serif, Ersatz);
    // "Small Fonts" is only ever asked for at 6 points (8 pixels), where Liberation Sans blurs
    // 5 and 6 into one another; DejaVu Sans, drawn for the screen, keeps them apart.
    QFont::insertSubstitutions(Small_Fonts, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setFont(Standardschrift());
}

}  // namespace tarvel
