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

// The names of the other controls stand in the board's layout table (brettlayout.h); the two
// command buttons are named by their captions, the field buttons by Feldname.

// A history box's name: "Verlauf Zeile 7, Würfel 3", and in the row that holds the newest
// throw (the highlighted one) "Verlauf Zeile 7, Würfel 3, neuester Wurf". The rows are places,
// not turns: the history fills from the bottom, then scrolls.
QString Verlaufsname(int Reihe, int Wuerfel, bool Neuester);

// A die label's name with the value it shows: "Würfel 1 zeigt 7"; before the first throw "Würfel 1".
QString Wuerfelname(int Wuerfel, const QString& Wert);

// The frequency chart in words, value by value: "Häufigkeit, 1 3mal, 2 0mal, …, 9 1mal".
QString Haeufigkeitsname(const std::array<std::int16_t, 9>& Haeufigkeit);

// A field button's name, what wins on it: "Zweiersumme 17", "Ein Würfel 6", "Straße 4 5 6".
QString Feldname(const Felddaten& Feld);

// A field button's description: what it pays and what lies on it now, e.g.
// "zahlt 10fach, gesetzt 30".
QString Feldbeschreibung(const Felddaten& Feld, std::int16_t Einsatz);

// What a screen reader says by itself (zugang/ansager.h), in words a voice says as they stand:
// no colon, bracket or symbol, each number once.
// A field's bet after a chip was placed, taken off or refused: "Zweiersumme 15, gesetzt 20"
QString Feldansage(const Felddaten& Feld, std::int16_t Einsatz);
// a turn, from the throw to the credit, with the fields that won in the order they flashed:
// "2 8 3 nichts, Kredit 49990", "9 9 8, Zweiersumme 17 und 9er Pasch gewinnen 400, Kredit
// 50370"; more than three winners are counted, not named ("4 Felder gewinnen 520, ...")
QString Zugansage(const Wurf& w, std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner);
// a new game: "Neues Spiel, Kredit 50000"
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
// E: "Einsätze 10 auf Zweiersumme 3 und 20 auf 2er Pasch, zusammen 30"; "Keine Einsätze"
QString Einsatzauskunft(const Je_Feld<std::int16_t>& Einsatz_Feld);
// V, the newest first: "Würfe, der neueste zuerst. 9 9 8. 2 8 3"
QString Verlaufsauskunft(std::span<const Wurf> Neueste_zuerst);
// G, each winning field with what it paid: "Gewonnen hat 2er Pasch mit 240"; "Gewonnen haben
// Zweiersumme 17 mit 100 und 2er Pasch mit 240"; "Kein Feld hat gewonnen"
QString Gewinnerauskunft(std::span<const std::pair<Feld, std::int32_t>> Gewinner);
// F1: "Tasten. K Kredit und Einsatz. L letzter Wurf. … Alt W würfeln"
QString Tastenauskunft();

// Messages of one moment as one, each but the last ending as a sentence ("4 5 6, Straße 4 5 6
// gewinnt 1000, Kredit 1000990. Sie haben die Bank gesprengt!!! Neues Spiel, Kredit 50000").
QString Verbinden(const QStringList& Meldungen);

}  // namespace tarvel
