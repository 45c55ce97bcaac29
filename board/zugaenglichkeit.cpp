/*
 * Builds the German texts that screen readers get for the board: names of history boxes, field
 * descriptions and the announcements of bets, throws, results and new games. Each function fills a
 * fixed template with QString::arg and keeps no state.
 */
#include "board/zugaenglichkeit.h"

namespace tarvel {

QString Verlaufsname(int Reihe, int Wuerfel) {
    return QStringLiteral("Verlauf Zeile %1, Würfel %2").arg(Reihe).arg(Wuerfel);
}

// The condition text is converted with its explicit byte count, so it needs no terminating null.
QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, zahlt %2 × Einsatz, gesetzt: %3")
        .arg(QString::fromUtf8(Feld.Bedingung.data(), static_cast<qsizetype>(Feld.Bedingung.size())))
        .arg(Feld.Faktor)
        .arg(Einsatz);
}

// Uses the field's short caption rather than its condition, so the spoken message stays brief.
QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, gesetzt: %2")
        .arg(QString::fromUtf8(Feld.Beschriftung.data(), static_cast<qsizetype>(Feld.Beschriftung.size())))
        .arg(Einsatz);
}

QString Wurfansage(const Wurf& w) { return QStringLiteral("Wurf: %1, %2, %3").arg(w(1)).arg(w(2)).arg(w(3)); }

QString Ergebnisansage(std::int32_t Gewinn, std::int32_t Kredit) {
    return QStringLiteral("Gewinn: %1, Kredit: %2").arg(Gewinn).arg(Kredit);
}

QString Spielansage(std::int32_t Kredit) { return QStringLiteral("Neues Spiel, Kredit: %1").arg(Kredit); }

QString Loeschansage() { return QStringLiteral("Einsätze gelöscht"); }

}  // namespace tarvel
