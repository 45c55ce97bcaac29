#pragma once
// The words a screen reader gets from the board: short German names that say what a control
// is, descriptions that say what it holds now, and the messages it speaks by itself.

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/feld.h"
#include "engine/wuerfel.h"

namespace tarvel {

// The names of the other controls stand in the board's layout table (brettlayout.h); field
// buttons and the two command buttons are named by their captions.

// A history box's name: "Verlauf Zeile 7, Würfel 3", and in the row that holds the newest
// throw (the highlighted one) "Verlauf Zeile 7, Würfel 3, neuester Wurf". The rows are places,
// not turns: the history fills from the bottom, then scrolls.
QString Verlaufsname(int Reihe, int Wuerfel, bool Neuester);

// A die label's name with the value it shows: "Würfel 1: 7"; before the first throw "Würfel 1".
QString Wuerfelname(int Wuerfel, const QString& Wert);

// The frequency chart in words, value by value: "Häufigkeit: 1 3-mal, 2 0-mal, …, 9 1-mal".
QString Haeufigkeitsname(const std::array<std::int16_t, 9>& Haeufigkeit);

// A field button's description: what wins, what it pays and what lies on it now, e.g.
// "Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: 30".
QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz);

// What a screen reader says by itself (zugang/ansager.h):
// a field's bet after a chip was placed, taken off or refused, the field named by what wins,
// as two fields share the caption "= 15": "Summe zweier Würfel = 15, gesetzt: 20"
QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz);
// the throw, said at the start of the turn's result: "Wurf: 2, 8, 3"
QString Wurfansage(const Wurf& w);
// the end of a turn, with the fields that won in the order they flashed: "Gewinn: 0, Kredit:
// 49990", "Gewinn: 340 auf Summe zweier Würfel = 17 und 2er Pasch, Kredit: 50300"; more than
// three winners are counted, not named ("Gewinn: 520 auf 4 Feldern, Kredit: 50480")
QString Ergebnisansage(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner);
// a new game: "Neues Spiel, Kredit: 50000"
QString Spielansage(std::int32_t Kredit);
// the program's first game, once its window is active: "Kredit 50000. F1 sagt die Tasten"
QString Startansage(std::int32_t Kredit);
// a message of the rules, with what the player needs to go on (the status line shows the
// message alone): "Einsatz zu hoch. Kredit 20, Einsatz 30"; where the credit buys no chip, and
// after "Sie haben alles verspielt!", the way to a new game: "Neues Spiel mit Alt D, dann N"
QString Meldungsansage(std::string_view Meldung, std::int32_t Einsatz, std::int32_t Kredit);
// all bets cleared
QString Loeschansage();

// The keys that answer a player's questions from anywhere on the board, each with its name as
// spoken and what it answers; the key list (F1) says them in this order.
enum class Frage : std::uint8_t { Konto, Letzter_Wurf, Einsaetze, Verlauf, Gewinner, Tisch_leeren, Tasten };
struct Fragetaste {
    Frage Art;
    QKeyCombination Taste;
    const char* Gesprochen;  // the key as the list says it: "K"
    const char* Antwort;     // what it says or does: "Kredit und Einsatz"
};
inline constexpr Fragetaste Fragetasten[] = {
    {Frage::Konto, Qt::Key_K, "K", "Kredit und Einsatz"},
    {Frage::Letzter_Wurf, Qt::Key_L, "L", "letzter Wurf"},
    {Frage::Einsaetze, Qt::Key_E, "E", "alle Einsätze"},
    {Frage::Verlauf, Qt::Key_V, "V", "die letzten Würfe"},
    {Frage::Gewinner, Qt::Key_G, "G", "was zuletzt gewann"},
    {Frage::Tisch_leeren, Qt::CTRL | Qt::Key_Delete, "Steuerung Entfernen", "Einsätze löschen"},
    {Frage::Tasten, Qt::Key_F1, "F1", "diese Liste"},
};

// The answers, one sentence each:
// K: "Kredit 50000, Einsatz 30"
QString Kontoauskunft(std::int32_t Kredit, std::int32_t Einsatz);
// L, V and G before the game's first throw: "Noch kein Wurf in diesem Spiel"
QString Kein_Wurf();
// E: "Einsätze 10 auf Summe zweier Würfel = 3 und 20 auf 2er Pasch, zusammen 30"; "Keine Einsätze"
QString Einsatzauskunft(const Je_Feld<std::int16_t>& Einsatz_Feld);
// V, the newest first: "Würfe, der neueste zuerst. 9, 9, 8. 2, 8, 3"
QString Verlaufsauskunft(std::span<const Wurf> Neueste_zuerst);
// G, each winning field with what it paid: "Gewonnen hat 2er Pasch mit 240"; "Gewonnen haben
// Summe zweier Würfel = 17 mit 100 und 2er Pasch mit 240"; "Kein Feld hat gewonnen"
QString Gewinnerauskunft(std::span<const std::pair<Feld, std::int32_t>> Gewinner);
// F1: "Tasten. K Kredit und Einsatz. L letzter Wurf. … Alt W würfeln"
QString Tastenauskunft();

// Messages of one moment as one, each but the last ending as a sentence ("Gewinn: 20, Kredit: 1000010. Sie
// haben die Bank gesprengt!!! Neues Spiel, Kredit: 50000").
QString Verbinden(const QStringList& Meldungen);

}  // namespace tarvel
