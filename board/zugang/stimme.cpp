#include "board/zugang/stimme.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <utility>
#include <vector>

#include "board/zugang/texte.h"

namespace tarvel {

Stimme::Stimme(QWidget* Statuszeile)
    : Ansager_(new Ansager(Statuszeile)), Letzter_Wurf_(Kein_Wurf()), Letzte_Gewinner_(Kein_Wurf()) {}

void Stimme::Jeton(const Felddaten& Feld, std::int16_t Einsatz, Jetonergebnis Ergebnis, bool Im_Fokus) {
    // A chip that changed the focused field's bet changed its description, and where the screen
    // reader speaks that, announcing the bet too would say it twice. A refused chip changes
    // nothing, and the player hears the bet that stays.
    const bool Beschreibung_neu = Ergebnis == Jetonergebnis::Gesetzt || Ergebnis == Jetonergebnis::Entfernt;
    if (Im_Fokus && Beschreibung_neu && Beschreibung_wird_gesprochen()) return;
    Ansager_->Ansagen(Feldansage(Feld, Einsatz));
}

void Stimme::Tisch_geleert() { Ansager_->Ansagen(Loeschansage()); }

// The throw is said with the turn's result, in one sentence: a throw alone tells a player nothing yet.
void Stimme::Gewuerfelt(const Wurf& w) { Wurf_ = w; }

void Stimme::Zug_abgerechnet(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner,
                             const Je_Feld<std::int16_t>& Einsatz_Feld) {
    Letzter_Wurf_ = Zugansage(Wurf_, Gewinn, Kredit, Gewinner);
    Ansager_->Ansagen(Letzter_Wurf_);
    std::vector<std::pair<Feld, std::int32_t>> Gezahlt;
    for (Feld f : Gewinner) Gezahlt.emplace_back(f, Felder[Feldnummer(f)].Faktor * Einsatz_Feld[f]);
    Letzte_Gewinner_ = Gewinnerauskunft(Gezahlt);
}

void Stimme::Spiel_begonnen(Spielbeginn Art, std::int32_t Kredit) {
    Letzter_Wurf_ = Letzte_Gewinner_ = Kein_Wurf();
    if (Art == Spielbeginn::Neues)
        Ansager_->Ansagen(Spielansage(Kredit));
    else
        Start_offen_ = true;
}

void Stimme::Fenster_aktiv(std::int32_t Kredit) {
    if (!Start_offen_) return;
    Start_offen_ = false;
    Ansager_->Ansagen(Startansage(Kredit));
}

void Stimme::Meldung(const QString& Text) { Ansager_->Ansagen(Text); }

void Stimme::Auskunft(const QString& Text) { Ansager_->Ansagen(Text); }

bool Beschreibung_wird_gesprochen() {
    static const bool Ja = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return Ja;
}

}  // namespace tarvel
