/*
 * Applies the rules to a Spielwerte record and sends every visible effect to the Brettanzeige. The
 * public entry points first test Im_Zug, which Zugmarke holds true for all of Zug_spielen. Events
 * dispatched during a turn's animations therefore change nothing, and a new game asked for
 * meanwhile is only flagged; Spielzug starts it once the turn has returned. A turn throws the
 * dice, evaluates the fields, sums the groups and settles the credit. It then handles a broken
 * bank, a lost game or the next game number.
 */
#include "engine/spielstand.h"

#include "engine/auswertung.h"

namespace tarvel {

namespace {
// Marks the running turn for as long as it lives, so that a handler run from inside an
// animation's wait cannot re-enter the rules.
class Zugmarke {
public:
    // The destructor clears the flag, so every exit from the turn ends it, including the early
    // return for a stake that is too high.
    explicit Zugmarke(bool& Marke) : Marke(Marke) { Marke = true; }
    ~Zugmarke() { Marke = false; }
    Zugmarke(const Zugmarke&) = delete;
    Zugmarke& operator=(const Zugmarke&) = delete;

private:
    bool& Marke;
};
}  // namespace

Spielstand::Spielstand(Brettanzeige& Anzeige, Zufallsquelle Zufall)
    : Anzeige(Anzeige), Zufall_(std::move(Zufall)) {}

void Spielstand::Spiel_neu() {
    // Starting it inside the turn would let the turn go on with the new game's values;
    // the player still gets the new game, right after the turn.
    if (Im_Zug) {
        // Repeated requests set the same flag, so only one new game follows the turn.
        Neues_Spiel_verlangt = true;
        return;
    }
    Neues_Spiel();
}

void Spielstand::Neues_Spiel() {
    W.Kredit = Regel::Startkredit;
    W.Jeton = Regel::Jetonwert;
    W.Spiel_Nr = 0;
    Tisch_abraeumen();
    Anzeige.Einsatz_zeigen();
    Anzeige.Kredit_zeigen();
    Anzeige.Spiel_Nr_zeigen();
    Anzeige.Verlauf_leeren();
    // Erstes_Spiel is cleared only after the report, so the first call reports Erstes and every
    // later one Neues.
    Anzeige.Spiel_begonnen(Erstes_Spiel ? Spielbeginn::Erstes : Spielbeginn::Neues);
    Erstes_Spiel = false;
}

void Spielstand::Jeton_setzen(Feld f) {
    if (Im_Zug || !Gueltig(f)) return;
    // The test looks at the amount before the chip is added. With a chip value of 10, a field
    // holding 80 still takes one and reaches 90, and at 90 the next chip is refused.
    if (W.Einsatz_Feld[f] > Regel::Hoechster_Einsatz_vor_Jeton) {
        Anzeige.Jeton_gemeldet(f, Jetonergebnis::Feld_voll);
        return;
    }
    W.Einsatz += W.Jeton;
    W.Einsatz_Feld[f] = static_cast<std::int16_t>(W.Einsatz_Feld[f] + W.Jeton);
    Anzeige.Einsatz_zeigen();
    // Wurf_auswerten pays only fields whose mark is 1.
    W.Gesetzt[f] = 1;
    Anzeige.Feld_zeigen(f);
    Anzeige.Jeton_gemeldet(f, Jetonergebnis::Gesetzt);
}

void Spielstand::Jeton_entfernen(Feld f, Maustaste Taste) {
    if (Im_Zug || !Gueltig(f) || Taste != Maustaste::Rechts) return;
    if (W.Einsatz_Feld[f] < W.Jeton) {
        Anzeige.Jeton_gemeldet(f, Jetonergebnis::Feld_leer);
        return;
    }
    // True when this chip leaves the field below one chip value. With chips of 10, a field at 10
    // drops to 0 and loses its mark, while a field at 20 drops to 10 and keeps it.
    const bool Letzter_Jeton = W.Einsatz_Feld[f] < 2 * W.Jeton;
    W.Einsatz -= W.Jeton;
    W.Einsatz_Feld[f] = static_cast<std::int16_t>(W.Einsatz_Feld[f] - W.Jeton);
    W.Gesetzt[f] = Letzter_Jeton ? 0 : 1;
    if (Letzter_Jeton) {
        Anzeige.Feld_zeigen(f);
        Anzeige.Einsatz_zeigen();
    } else {
        Anzeige.Einsatz_zeigen();
        Anzeige.Feld_zeigen(f);
    }
    Anzeige.Jeton_gemeldet(f, Jetonergebnis::Entfernt);
}

void Spielstand::Einsaetze_loeschen() {
    if (Im_Zug) return;
    Tisch_abraeumen();
    Anzeige.Tisch_geleert();
}

void Spielstand::Tisch_abraeumen() {
    W.Einsatz = 0;
    W.Gewinn = 0;
    for (Feldgruppe g : Alle_Gruppen)
        for (int i = 1; i <= Felder_in_Gruppe(g); ++i) W.Einsatz_Feld[{g, i}] = 0;
    for (Feldgruppe g : Alle_Gruppen)
        for (int i = 1; i <= Felder_in_Gruppe(g); ++i) {
            W.Gesetzt[{g, i}] = 0;
            Anzeige.Feld_zeigen({g, i});
        }
    Anzeige.Einsatz_zeigen();
    Anzeige.Gewinn_zeigen();
}

void Spielstand::Wurf_auswerten() {
    W.Gewinn_Gruppe.fill(0);
    // Gewinner is emptied first, so it holds only the fields of this evaluation.
    Gewinner.clear();
    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = Pruefungen[k].feld;
        if (W.Gesetzt[f] != 1 || !Pruefungen[k].bedingung.erfuellt(W.Wurf)) continue;
        auto& Gruppe = W.Gewinn_Gruppe[Gruppennummer(f.Gruppe)];
        // The payout factor is read from row k of Felder, so row k of Pruefungen must be the same
        // field. Example: 20 staked on a winning 6er Pasch adds 30 * 20 = 600 to group MQ_2 and
        // flashes Blinkcode 14.
        Gruppe = static_cast<std::int16_t>(Gruppe + Felder[k].Faktor * W.Einsatz_Feld[f]);
        Gewinner.push_back(f);
        Anzeige.Feld_blinken(static_cast<Blinkcode>(k + 1));
    }
    Anzeige.Titel_blinken();
    Anzeige.Ansage_zeigen();
}

void Spielstand::Gewinn_summieren() {
    W.Gewinn = 0;
    for (std::int16_t g : W.Gewinn_Gruppe) W.Gewinn += g;
    Anzeige.Gewinn_zeigen();
}

void Spielstand::Spielzug() {
    if (Im_Zug) return;
    Zug_spielen();
    if (Neues_Spiel_verlangt) {
        Neues_Spiel_verlangt = false;
        Neues_Spiel();
    }
}

void Spielstand::Zug_spielen() {
    Zugmarke Marke(Im_Zug);

    // A stake larger than the credit plays nothing: there is no throw and no change, only the
    // message.
    if (W.Kredit < W.Einsatz) {
        Anzeige.Ansage(Meldung::Einsatz_zu_hoch);
        return;
    }
    W.Wurf = Wuerfel_werfen(Zufall_);
    // The board is given the previous throw before Wurf_alt is overwritten.
    Anzeige.Wurf_zeigen(W.Wurf_alt, W.Wurf);
    W.Wurf_alt = W.Wurf;
    Wurf_auswerten();
    Gewinn_summieren();
    // Example: a credit of 50000, a stake of 30 and a win of 600 give 50570. The stake is taken
    // whether or not anything won.
    W.Kredit = W.Kredit - W.Einsatz + W.Gewinn;
    Anzeige.Kredit_zeigen();
    Anzeige.Zug_abgerechnet(Gewinner);

    if (W.Kredit > Regel::Bankgrenze) {
        Anzeige.Ansage(Meldung::Bank_gesprengt);
        Neues_Spiel_verlangt = false;  // this is the new game the player asked for
        Neues_Spiel();
    } else if (W.Kredit < W.Jeton) {
        Anzeige.Ansage(Meldung::Alles_verspielt);
    } else {
        ++W.Spiel_Nr;
        Anzeige.Statistik_nachfuehren(W.Spiel_Nr, W.Wurf);
        Anzeige.Fokus_Gag();
    }
}

}  // namespace tarvel
