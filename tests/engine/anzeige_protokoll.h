#pragma once
// A Brettanzeige that writes down every call with its arguments, so that a test can compare
// the rules' calls with the expected sequence: order, arguments and "nothing else" at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/brettanzeige.h"

namespace tarvel::test {

inline std::string Text(Feld f) {
    return std::string(Gruppenname(f.Gruppe)) + "," + std::to_string(f.Index);
}
inline std::string Text(const Wurf& w) {
    return std::to_string(w(1)) + "," + std::to_string(w(2)) + "," + std::to_string(w(3));
}

class Anzeige_Protokoll : public Brettanzeige {
public:
    std::vector<std::string> Aufrufe;
    // Runs inside Feld_blinken / Titel_blinken, as a window event dispatched by a wait would.
    std::function<void()> Beim_Blinken;

    void Ansage(std::string_view t) override { Aufrufe.push_back("Ansage(" + std::string(t) + ")"); }
    void Ansage_zeigen() override { Aufrufe.push_back("Ansage_zeigen"); }
    void Feld_zeigen(Feld f) override { Aufrufe.push_back("Feld_zeigen(" + Text(f) + ")"); }
    void Einsatz_zeigen() override { Aufrufe.push_back("Einsatz_zeigen"); }
    void Gewinn_zeigen() override { Aufrufe.push_back("Gewinn_zeigen"); }
    void Kredit_zeigen() override { Aufrufe.push_back("Kredit_zeigen"); }
    void Spiel_Nr_zeigen() override { Aufrufe.push_back("Spiel_Nr_zeigen"); }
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
};

}  // namespace tarvel::test
