#include "board/statistik.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "board/brettflaeche.h"
#include "board/zugang/texte.h"

namespace tarvel {

namespace {

// The chart, in twips. The ticks are 90 apart, but a bar grows 100 per count: the y ticks
// are a grid, not a scale.
constexpr int Achse_y = 3800;           // x axis, and the foot of every bar
constexpr int Achse_x = 8720;           // y axis
constexpr int Links = 8650, Rechts = 9600;
constexpr int Achse_oben = 1500, Achse_unten = 3850;
constexpr int Teilung = 90;
constexpr int Strichlaenge = 50;
constexpr int Balken_je_Zaehler = 100;
constexpr int Ruecksetzen_ueber = 20;    // a counter above this starts again from 0

const QColor Schwarz{0, 0, 0};

constexpr int Balken_x(int Wert) { return Achse_x + Teilung * Wert; }
QColor Balkenfarbe(int Wert) { return QColor(20 * Wert, 0, 0); }
constexpr bool Ist_Augenwert(int Wert) { return Wert >= 1 && Wert <= 9; }

constexpr int Reihen = layout::Verlauf_Reihen;

}  // namespace

void Kasten_faerben(QLineEdit* Kasten, QColor Farbe) {
    QPalette Farben = Kasten->palette();
    Farben.setColor(QPalette::Base, Farbe);
    Kasten->setPalette(Farben);
}

QColor Kastenfarbe(const QLineEdit* Kasten) { return Kasten->palette().color(QPalette::Base); }

Statistik::Statistik(Brettflaeche& Flaeche, QLabel* lbl_scala, QLineEdit* txt_Spiel_Nr,
                     const Verlaufskaesten& Txt_Wurf)
    : Flaeche_(Flaeche), lbl_scala_(lbl_scala), txt_Spiel_Nr_(txt_Spiel_Nr), Txt_Wurf_(Txt_Wurf) {}

void Statistik::Nachfuehren(std::int32_t Spiel_Nr, const Wurf& w) {
    lbl_scala_->setText(QStringLiteral("123456789"));
    Achsen_zeichnen();
    txt_Spiel_Nr_->setText(QString::number(Spiel_Nr));
    Verlauf_nachfuehren(Spiel_Nr, w);
    Haeufigkeit_nachfuehren(w);
    // The chart in words, under the scale that a screen reader's review finds beneath it.
    lbl_scala_->setAccessibleName(Haeufigkeitsname(Haeufigkeit_));
}

void Statistik::Neueste_Reihe_nennen(int Reihe) {
    for (int r = 1; r <= Reihen; ++r)
        for (int i = 1; i <= 3; ++i) {
            QLineEdit* Kasten = Txt_Wurf_[r - 1][i - 1];
            const QString Name = Verlaufsname(r, i, r == Reihe);
            if (Kasten->accessibleName() != Name) Kasten->setAccessibleName(Name);
        }
}

// Drawn in every turn, over whatever is there: a bar taken away takes the crossing points of
// the grid with it, and this puts them back.
void Statistik::Achsen_zeichnen() {
    Flaeche_.Linie(Links, Achse_y, Rechts, Achse_y, Schwarz);
    Flaeche_.Linie(Achse_x, Achse_unten, Achse_x, Achse_oben, Schwarz);
    for (int k = 1; k <= 9; ++k)
        Flaeche_.Linie(Achse_x + Teilung * k, Achse_y, Achse_x + Teilung * k, Achse_y - Strichlaenge, Schwarz);
    for (int k = 1; k <= 25; ++k) {
        const int y = Achse_y - Teilung * k;
        Flaeche_.Linie(Achse_x, y, Achse_x + Strichlaenge, y, Schwarz);
        if (k % 5 == 0) Flaeche_.Linie(Links, y, Rechts, y, Schwarz);
    }
}

void Statistik::Verlauf_nachfuehren(std::int32_t Spiel_Nr, const Wurf& w) {
    if (Spiel_Nr < 1) return;  // the rules never pass this; no row to write
    if (Spiel_Nr <= Reihen) {
        // Filling from the bottom up: turn 1 goes into the bottom row, the turn that fills the
        // grid into row 1. Only the row just written is highlighted; the texts of the other
        // rows stay as they are.
        const int Reihe = Reihen + 1 - Spiel_Nr;
        for (int i = 1; i <= 3; ++i) {
            Verlauf_[Spiel_Nr - 1][i - 1] = w(i);
            for (int r = 1; r <= Reihen; ++r) Kasten_faerben(Txt_Wurf_[r - 1][i - 1], Kasten_Weiss);
            QLineEdit* Kasten = Txt_Wurf_[Reihe - 1][i - 1];
            Kasten_faerben(Kasten, Kasten_Neu);
            Kasten->setText(QString::number(w(i)));
        }
        Neueste_Reihe_nennen(Reihe);
        return;
    }
    // Full: the newest throw enters at the bottom of the store, the oldest drops out at the
    // top, and the grid shows the store upside down, newest in the top row. The colours stay
    // as the turn that filled the grid left them, so the top row keeps its highlight.
    Verlauf_[Reihen] = w.Werte;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= Reihen; ++j) Verlauf_[j - 1][i - 1] = Verlauf_[j][i - 1];
    for (int r = 1; r <= Reihen; ++r)
        for (int i = 1; i <= 3; ++i)
            Txt_Wurf_[r - 1][i - 1]->setText(QString::number(Verlauf_[Reihen - r][i - 1]));
}

// The store holds the game's throws oldest first: while the grid fills, the first Spiel_Nr
// rows; once it is full, all of them.
std::vector<Wurf> Statistik::Neueste_zuerst(std::int32_t Spiel_Nr) const {
    std::vector<Wurf> Wuerfe;
    for (int Zeile = static_cast<int>(std::min<std::int32_t>(Spiel_Nr, Reihen)); Zeile >= 1; --Zeile)
        Wuerfe.push_back(Wurf{Verlauf_[Zeile - 1]});
    return Wuerfe;
}

// Three passes, so that a value on two dice is reset at most once and counted twice. The
// reset looks at the counter before this turn's additions, so a bar tops out at 22.
void Statistik::Haeufigkeit_nachfuehren(const Wurf& w) {
    for (int i = 1; i <= 3; ++i) {
        const int v = w(i);
        if (!Ist_Augenwert(v)) continue;
        if (Haeufigkeit_[v - 1] > Ruecksetzen_ueber) {
            Balken_zeichnen(v, Flaeche_.Hintergrund());
            Haeufigkeit_[v - 1] = 0;
        }
    }
    for (int i = 1; i <= 3; ++i)
        if (Ist_Augenwert(w(i))) ++Haeufigkeit_[w(i) - 1];
    for (int i = 1; i <= 3; ++i)
        if (Ist_Augenwert(w(i))) Balken_zeichnen(w(i), Balkenfarbe(w(i)));
}

void Statistik::Balken_zeichnen(int Wert, QColor Farbe) {
    const int x = Balken_x(Wert);
    Flaeche_.Linie(x, Achse_y, x, Achse_y - Balken_je_Zaehler * Haeufigkeit_[Wert - 1], Farbe);
}

void Statistik::Verlauf_leeren() {
    for (int i = 1; i <= 3; ++i)
        for (int r = Reihen; r >= 1; --r) {
            QLineEdit* Kasten = Txt_Wurf_[r - 1][i - 1];
            Kasten_faerben(Kasten, Kasten_Weiss);
            Kasten->clear();
        }
    Neueste_Reihe_nennen(0);
}

}  // namespace tarvel
