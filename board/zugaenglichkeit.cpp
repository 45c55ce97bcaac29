#include "board/zugaenglichkeit.h"

#include <QAccessible>
#include <QWidget>

#include "board/brettlayout.h"
#include "common/twips.h"

namespace tarvel {

namespace {
struct Name {
    const char* Element;  // object name
    const char* Text;     // accessible name, UTF-8
};

const Name Namen[] = {
    {"txt_Einsatz", "Einsatz"},
    {"txt_Gewinn", "Gewinn"},
    {"txt_Kredit", "Kredit"},
    {"txt_Spiel_Nr", "Spielnummer"},
    {"lbl_w1", "Würfel 1"},
    {"lbl_w2", "Würfel 2"},
    {"lbl_w3", "Würfel 3"},
    {"lbl_oben", "Statuszeile"},
    {"cmd_Gag", "Spaßknopf"},
};
}  // namespace

void Namen_vergeben(QWidget* Brett) {
    Brett->setAccessibleName(QStringLiteral("Spielbrett"));
    for (const Name& n : Namen)
        if (auto* w = Brett->findChild<QWidget*>(QString::fromUtf8(n.Element)))
            w->setAccessibleName(QString::fromUtf8(n.Text));
    // The rows are places, not turns: the history fills from the bottom, then scrolls.
    for (int r = 1; r <= layout::Verlauf_Reihen; ++r)
        for (int i = 1; i <= 3; ++i)
            if (auto* w = Brett->findChild<QWidget*>(Elementname(QStringLiteral("Txt_Wurf_%1").arg(r), i)))
                w->setAccessibleName(QStringLiteral("Verlauf Zeile %1, Würfel %2").arg(r).arg(i));
}

QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, zahlt %2 × Einsatz, gesetzt: %3")
        .arg(QString::fromUtf8(Feld.Bedingung.data(), static_cast<qsizetype>(Feld.Bedingung.size())))
        .arg(Feld.Faktor)
        .arg(Einsatz);
}

QString Wurfansage(const Wurf& w) { return QStringLiteral("Wurf: %1, %2, %3").arg(w(1)).arg(w(2)).arg(w(3)); }

void Ansagen(QWidget* Quelle, const QString& Text) {
    if (Quelle->accessibleDescription() != Text) {
        Quelle->setAccessibleDescription(Text);  // sends the change itself
    } else {
        QAccessibleEvent Aenderung(Quelle, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Aenderung);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent Ansage(Quelle, Text);
    QAccessible::updateAccessibility(&Ansage);
#endif
}

}  // namespace tarvel
