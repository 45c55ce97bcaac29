#include "board/zugang/stimme.h"

#include <QLibraryInfo>
#include <QVersionNumber>

#include "board/zugang/texte.h"

namespace tarvel {

Stimme::Stimme(QWidget* Fenster) : Ansager_(new Ansager(Fenster)) {}

void Stimme::Jeton(const Felddaten& Feld, std::int16_t Einsatz, Jetonergebnis Ergebnis, bool Im_Fokus) {
    // A chip that changed the focused field's bet changed its description, and where the screen
    // reader speaks that, announcing the bet too would say it twice. A refused chip changes
    // nothing, and the player hears the bet that stays.
    const bool Beschreibung_neu = Ergebnis == Jetonergebnis::Gesetzt || Ergebnis == Jetonergebnis::Entfernt;
    if (Im_Fokus && Beschreibung_neu && Beschreibung_wird_gesprochen()) return;
    Ansager_->Ansagen(Feldansage(Feld, Einsatz));
}

void Stimme::Tisch_geleert() { Ansager_->Ansagen(Loeschansage()); }

void Stimme::Gewuerfelt(const Wurf& w) { Ansager_->Ansagen(Wurfansage(w)); }

void Stimme::Zug_abgerechnet(std::int32_t Gewinn, std::int32_t Kredit, std::span<const Feld> Gewinner) {
    Ansager_->Ansagen(Ergebnisansage(Gewinn, Kredit, Gewinner));
}

void Stimme::Spiel_begonnen(Spielbeginn Art, std::int32_t Kredit) {
    // The program's first game goes unsaid: the window that appears says enough.
    if (Art == Spielbeginn::Neues) Ansager_->Ansagen(Spielansage(Kredit));
}

void Stimme::Meldung(const QString& Text) { Ansager_->Ansagen(Text); }

bool Beschreibung_wird_gesprochen() {
    static const bool Ja = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return Ja;
}

}  // namespace tarvel
