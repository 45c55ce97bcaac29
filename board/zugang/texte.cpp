/*
 * Turns the board's state into the German sentences and names that a screen reader gets. Each
 * function builds one string from its arguments with QString::arg and the small list helpers in
 * the anonymous namespace. Fields are named through the Felder table, so every text names a field
 * as its button does. Verbinden joins the messages of one moment, with sentence ends between them.
 */
#include "board/zugang/texte.h"

#include "engine/spielstand.h"

namespace tarvel {

namespace {
// The size is passed because a string_view need not end in a null character.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Zugansage names up to this many winning fields; with a fourth it says only their count.
constexpr std::size_t Hoechstens_genannt = 3;  // winners named in a result; more are counted
// Looks up the field's table entry by its number, so the name matches the field button's name.
QString Name(Feld f) { return Feldname(Felder[Feldnummer(f)]); }
// The three dice of a throw: "2 8 3" (a voice says the digits one by one, without the pauses of commas)
QString Augen(const Wurf& w) { return QStringLiteral("%1 %2 %3").arg(w(1)).arg(w(2)).arg(w(3)); }
// "a", "a und b", "a, b und c"
QString Aufzaehlung(QStringList Teile) {
    // Every caller here passes at least one part: Zugansage and Gewinnerauskunft only when there
    // are winners, Einsatzauskunft only when there is a bet.
    const QString Letzter = Teile.takeLast();
    return Teile.isEmpty() ? Letzter : Teile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + Letzter;
}
}  // namespace

QString Verlaufsname(int Reihe, int Wuerfel, bool Neuester) {
    QString Name = QStringLiteral("Verlauf Zeile %1, Würfel %2").arg(Reihe).arg(Wuerfel);
    if (Neuester) Name += QStringLiteral(", neuester Wurf");
    return Name;
}

QString Wuerfelname(int Wuerfel, const QString& Wert) {
    const QString Name = QStringLiteral("Würfel %1").arg(Wuerfel);
    return Wert.isEmpty() ? Name : Name + QStringLiteral(" zeigt ") + Wert;
}

QString Haeufigkeitsname(const std::array<std::int16_t, 9>& Haeufigkeit) {
    QStringList Teile;
    // Haeufigkeit[0] holds the count for value 1, so value Wert reads index Wert - 1. Zero counts
    // are said too, so all nine values are always named.
    for (int Wert = 1; Wert <= 9; ++Wert) Teile << QStringLiteral("%1 %2mal").arg(Wert).arg(Haeufigkeit[Wert - 1]);
    return QStringLiteral("Häufigkeit, ") + Teile.join(QStringLiteral(", "));
}

QString Feldname(const Felddaten& Feld) { return Utf8(Feld.Kurzname); }

QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("zahlt %1fach, gesetzt %2").arg(Feld.Faktor).arg(Einsatz);
}

QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz) {
    return QStringLiteral("%1, gesetzt %2").arg(Feldname(Feld)).arg(Einsatz);
}

QString Zugansage(const Wurf& w, std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner) {
    // "nichts" follows the throw without a pause: "2 8 3 nichts" is heard as one.
    QString Was = QStringLiteral(" nichts");
    if (Gewinner.size() > Hoechstens_genannt) {
        // Gewinn is the turn's whole win, not split by field; the amount per field is for
        // Gewinnerauskunft.
        Was = QStringLiteral(", %1 Felder gewinnen %2").arg(Gewinner.size()).arg(Gewinn);
    } else if (!Gewinner.empty()) {
        QStringList Namen;
        for (Feld f : Gewinner) Namen << Name(f);
        // One name takes the singular, as in "Zweiersumme 17 gewinnt 100"; two or three names take
        // "gewinnen" after the "a und b" list.
        const QString Verb = Gewinner.size() == 1 ? QStringLiteral("gewinnt") : QStringLiteral("gewinnen");
        Was = QStringLiteral(", %1 %2 %3").arg(Aufzaehlung(Namen), Verb).arg(Gewinn);
    }
    // Was carries its own separator (a space before "nichts", a comma otherwise), so it follows
    // the dice directly.
    return QStringLiteral("%1%2, Kredit %3").arg(Augen(w), Was).arg(Kredit);
}

QString Spielansage(std::int32_t Kredit) { return QStringLiteral("Neues Spiel, Kredit %1").arg(Kredit); }

QString Startansage(std::int32_t Kredit) { return QStringLiteral("Kredit %1. F1 sagt die Tasten").arg(Kredit); }

QString Meldungsansage(std::string_view Meldung, std::int32_t Einsatz, std::int32_t Kredit) {
    QStringList Saetze{Utf8(Meldung)};
    // The message is compared by content with the Meldung constants; only a refused bet adds the
    // credit and the bet.
    if (Meldung == Meldung::Einsatz_zu_hoch) Saetze << Kontoauskunft(Kredit, Einsatz);
    // With a credit below one chip's value no bet can be placed, so the player is pointed to a new
    // game.
    if (Meldung == Meldung::Alles_verspielt || (Meldung == Meldung::Einsatz_zu_hoch && Kredit < Regel::Jetonwert))
        Saetze << QStringLiteral("Neues Spiel mit Alt D, dann N");
    // Verbinden puts the full stops between the sentences where a message has none.
    return Verbinden(Saetze);
}

QString Loeschansage() { return QStringLiteral("Einsätze gelöscht"); }

QString Kontoauskunft(std::int32_t Kredit, std::int32_t Einsatz) {
    return QStringLiteral("Kredit %1, Einsatz %2").arg(Kredit).arg(Einsatz);
}

QString Kein_Wurf() { return QStringLiteral("Noch kein Wurf in diesem Spiel"); }

QString Einsatzauskunft(const Je_Feld<std::int16_t>& Einsatz_Feld) {
    QStringList Teile;
    // Summed in 32 bits, so the total is not bound to the 16-bit range of a single field's bet.
    std::int32_t Summe = 0;
    // Goes through Felder in table order, so the bets are said in that order; fields without a bet
    // are left out.
    for (const Felddaten& d : Felder) {
        if (Einsatz_Feld[d.feld] == 0) continue;
        Teile << QStringLiteral("%1 auf %2").arg(Einsatz_Feld[d.feld]).arg(Name(d.feld));
        Summe += Einsatz_Feld[d.feld];
    }
    if (Teile.isEmpty()) return QStringLiteral("Keine Einsätze");
    return QStringLiteral("Einsätze %1, zusammen %2").arg(Aufzaehlung(Teile)).arg(Summe);
}

QString Verlaufsauskunft(std::span<const Wurf> Neueste_zuerst) {
    if (Neueste_zuerst.empty()) return Kein_Wurf();
    QStringList Saetze{QStringLiteral("Würfe, der neueste zuerst")};
    // Each throw becomes its own sentence once the list is joined with ". ".
    for (const Wurf& w : Neueste_zuerst) Saetze << Augen(w);
    return Saetze.join(QStringLiteral(". "));
}

QString Gewinnerauskunft(std::span<const std::pair<Feld, std::int32_t>> Gewinner) {
    if (Gewinner.empty()) return QStringLiteral("Kein Feld hat gewonnen");
    QStringList Teile;
    for (const auto& [f, Betrag] : Gewinner) Teile << QStringLiteral("%1 mit %2").arg(Name(f)).arg(Betrag);
    return (Gewinner.size() == 1 ? QStringLiteral("Gewonnen hat ") : QStringLiteral("Gewonnen haben ")) + Aufzaehlung(Teile);
}

QString Tastenauskunft() {
    QStringList Saetze{QStringLiteral("Tasten")};
    // Said in the order of Fragetasten, then Alt W, which is not in that table.
    for (const Fragetaste& t : Fragetasten)
        Saetze << QString::fromUtf8(t.Gesprochen) + u' ' + QString::fromUtf8(t.Antwort);
    Saetze << QStringLiteral("Alt W würfeln");
    return Saetze.join(QStringLiteral(". "));
}

QString Verbinden(const QStringList& Meldungen) {
    // Each message but the last ends as a sentence; the last stays as it is, as one alone does.
    QStringList Saetze;
    for (qsizetype k = 0; k < Meldungen.size(); ++k) {
        const QString& m = Meldungen[k];
        // A message that already ends as a sentence, such as "...gesprengt!!!", gets no extra full
        // stop.
        const bool Satzende = m.endsWith(u'.') || m.endsWith(u'!') || m.endsWith(u'?');
        // Example: {"a", "b!", "c"} becomes "a. b! c".
        Saetze << (Satzende || k + 1 == Meldungen.size() ? m : m + u'.');
    }
    return Saetze.join(u' ');
}

}  // namespace tarvel
