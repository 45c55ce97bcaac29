#include "board/zugang/texte.h"

namespace tarvel {

namespace {
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
constexpr std::size_t Hoechstens_genannt = 3;  // winners named in a result; more are counted
}  // namespace

QString Verlaufsname(int Reihe, int Wuerfel, bool Neuester) {
    QString Name = QStringLiteral("Verlauf Zeile %1, Würfel %2").arg(Reihe).arg(Wuerfel);
    if (Neuester) Name += QStringLiteral(", neuester Wurf");
    return Name;
}

QString Wuerfelname(int Wuerfel, const QString& Wert) {
    const QString Name = QStringLiteral("Würfel %1").arg(Wuerfel);
    return Wert.isEmpty() ? Name : Name + QStringLiteral(": ") + Wert;
}

QString Haeufigkeitsname(const std::array<std::int16_t, 9>& Haeufigkeit) {
    QStringList Teile;
    for (int Wert = 1; Wert <= 9; ++Wert) Teile << QStringLiteral("%1 %2-mal").arg(Wert).arg(Haeufigkeit[Wert - 1]);
    return QStringLiteral("Häufigkeit: ") + Teile.join(QStringLiteral(", "));
}

QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, zahlt %2 × Einsatz, gesetzt: %3").arg(Utf8(Feld.Bedingung)).arg(Feld.Faktor).arg(Einsatz);
}

QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, gesetzt: %2").arg(Utf8(Feld.Bedingung)).arg(Einsatz);
}

QString Wurfansage(const Wurf& w) { return QStringLiteral("Wurf: %1, %2, %3").arg(w(1)).arg(w(2)).arg(w(3)); }

QString Ergebnisansage(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner) {
    QString Wo;
    if (Gewinner.size() > Hoechstens_genannt) {
        Wo = QStringLiteral(" auf %1 Feldern").arg(Gewinner.size());
    } else if (!Gewinner.empty()) {
        QStringList Namen;
        for (Feld f : Gewinner) Namen << Utf8(Felder[Feldnummer(f)].Bedingung);
        const QString Letzter = Namen.takeLast();
        Wo = QStringLiteral(" auf ") + (Namen.isEmpty() ? Letzter : Namen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + Letzter);
    }
    return QStringLiteral("Gewinn: %1%2, Kredit: %3").arg(Gewinn).arg(Wo).arg(Kredit);
}

QString Spielansage(std::int32_t Kredit) { return QStringLiteral("Neues Spiel, Kredit: %1").arg(Kredit); }

QString Loeschansage() { return QStringLiteral("Einsätze gelöscht"); }

QString Verbinden(const QStringList& Meldungen) {
    // Each message but the last ends as a sentence; the last stays as it is, as one alone does.
    QStringList Saetze;
    for (qsizetype k = 0; k < Meldungen.size(); ++k) {
        const QString& m = Meldungen[k];
        const bool Satzende = m.endsWith(u'.') || m.endsWith(u'!') || m.endsWith(u'?');
        Saetze << (Satzende || k + 1 == Meldungen.size() ? m : m + u'.');
    }
    return Saetze.join(u' ');
}

}  // namespace tarvel
