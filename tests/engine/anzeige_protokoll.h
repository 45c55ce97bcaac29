#pragma once
// A Brettanzeige that writes down every call with its arguments, so that a test can compare
// the rules' calls with the expected sequence: order, arguments and "nothing else" at once.
//
// The board reads the amounts from the Spielstand when it is told to show them, so once a
// Spielstand is attached the log also records what the board would read at that moment:
// "Einsatz_zeigen(40)", "Feld_zeigen(MQ_1,6:40)", "Feld_zeigen(Seq,2:leer)",
// "Jeton_gemeldet(MQ_1,6;gesetzt:40)", "Zug_abgerechnet(50300)[MQ_1,1 Tinn,1]". A rule that
// shows a value before it changes it then shows up as a wrong number in the log.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/brettanzeige.h"
#include "engine/spielstand.h"

namespace tarvel::test {

inline std::string Text(Feld f) {
    return std::string(Gruppenname(f.Gruppe)) + "," + std::to_string(f.Index);
}
inline std::string Text(const Wurf& w) {
    return std::to_string(w(1)) + "," + std::to_string(w(2)) + "," + std::to_string(w(3));
}
inline std::string Text(Jetonergebnis e) {
    switch (e) {
        case Jetonergebnis::Gesetzt: return "gesetzt";
        case Jetonergebnis::Entfernt: return "entfernt";
        case Jetonergebnis::Feld_voll: return "voll";
        case Jetonergebnis::Feld_leer: return "leer";
    }
    return "?";
}
// Winning fields as "[MQ_1,1 Tinn,1]".
inline std::string Text(std::span<const Feld> Felder) {
    std::string t = "[";
    for (Feld f : Felder) t += (t.size() > 1 ? " " : "") + Text(f);
    return t + "]";
}

class Anzeige_Protokoll : public Brettanzeige {
public:
    std::vector<std::string> Aufrufe;
    // Runs inside Feld_blinken / Titel_blinken, as a window event dispatched by a wait would.
    std::function<void()> Beim_Blinken;
    // The game whose values the board reads; without it the log holds the calls only.
    const Spielstand* Stand = nullptr;

    void Ansage(std::string_view t) override { Aufrufe.push_back("Ansage(" + std::string(t) + ")"); }
    void Ansage_zeigen() override { Aufrufe.push_back("Ansage_zeigen"); }
    void Feld_zeigen(Feld f) override {
        std::string Inhalt;
        if (Stand)
            Inhalt = ":" + (Stand->Werte().Gesetzt[f] == 1
                                ? std::to_string(Stand->Werte().Einsatz_Feld[f])
                                : std::string("leer"));
        Aufrufe.push_back("Feld_zeigen(" + Text(f) + Inhalt + ")");
    }
    void Einsatz_zeigen() override { Aufrufe.push_back("Einsatz_zeigen" + Wert(&Spielwerte::Einsatz)); }
    void Gewinn_zeigen() override { Aufrufe.push_back("Gewinn_zeigen" + Wert(&Spielwerte::Gewinn)); }
    void Kredit_zeigen() override { Aufrufe.push_back("Kredit_zeigen" + Wert(&Spielwerte::Kredit)); }
    void Spiel_Nr_zeigen() override {
        Aufrufe.push_back("Spiel_Nr_zeigen" + Wert(&Spielwerte::Spiel_Nr));
    }
    void Wurf_zeigen(const Wurf& a, const Wurf& n) override {
        Aufrufe.push_back("Wurf_zeigen(" + Text(a) + ";" + Text(n) + ")");
    }
    void Feld_blinken(Blinkcode c) override {
        Aufrufe.push_back("Feld_blinken(" + std::to_string(c) + ")");
        if (Beim_Blinken) Beim_Blinken();
    }
    void Titel_blinken() override {
        Aufrufe.push_back("Titel_blinken");
        if (Beim_Blinken) Beim_Blinken();
    }
    void Statistik_nachfuehren(std::int32_t n, const Wurf& w) override {
        Aufrufe.push_back("Statistik_nachfuehren(" + std::to_string(n) + ";" + Text(w) + ")");
    }
    void Verlauf_leeren() override { Aufrufe.push_back("Verlauf_leeren"); }
    void Fokus_Gag() override { Aufrufe.push_back("Fokus_Gag"); }
    void Jeton_gemeldet(Feld f, Jetonergebnis e) override {
        const std::string Bet = Stand ? ":" + std::to_string(Stand->Werte().Einsatz_Feld[f]) : std::string();
        Aufrufe.push_back("Jeton_gemeldet(" + Text(f) + ";" + Text(e) + Bet + ")");
    }
    void Tisch_geleert() override { Aufrufe.push_back("Tisch_geleert" + Wert(&Spielwerte::Einsatz)); }
    void Zug_abgerechnet(std::span<const Feld> Gewinner) override {
        Aufrufe.push_back("Zug_abgerechnet" + Wert(&Spielwerte::Kredit) + Text(Gewinner));
    }
    void Spiel_begonnen(Spielbeginn Art) override {
        Aufrufe.push_back(std::string("Spiel_begonnen") + (Art == Spielbeginn::Erstes ? "[erstes]" : "[neues]") +
                          Wert(&Spielwerte::Kredit));
    }

private:
    std::string Wert(std::int32_t Spielwerte::*Betrag) const {
        return Stand ? "(" + std::to_string(Stand->Werte().*Betrag) + ")" : std::string();
    }
};

}  // namespace tarvel::test
