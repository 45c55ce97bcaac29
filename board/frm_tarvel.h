#pragma once
// The board window: builds the board from its layout tables, owns the one Spielstand, shows
// what the rules ask for (Brettanzeige), runs the animations and opens the information windows.
//
// Lifetime rule: the animations wait in nested event loops (Warteuhr) inside the board's own
// functions, and any event dispatched there could destroy the board under them. So the board
// must never be destroyed while a wait runs: no deleteLater, WA_DeleteOnClose or delete from an
// event handler. Keep it alive until the application's event loop has returned (app/main.cpp
// keeps it on the stack of main); closing it stops the waits and quits that loop. The
// destructor asserts the rule in debug builds.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "board/popupspur.h"
#include "board/warteuhr.h"
#include "board/zugang/stimme.h"
#include "board/zugang/texte.h"
#include "engine/brettanzeige.h"
#include "engine/spielstand.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel {

class Brettflaeche;
class Farbknopf;
class Spielbrett;
class Statistik;
class frm_Regeln;
class frm_vsw;
class frm_Erwart;
class frm_Werbung;

class frm_Tarvel : public QMainWindow, public Brettanzeige {
    Q_OBJECT
public:
    // Seeds the dice from the clock unless the caller brings its own source (tests do).
    explicit frm_Tarvel(Zufallsquelle Zufall = Zufall_aus_Uhr());
    ~frm_Tarvel() override;

    Spielstand& Spiel() { return Spiel_; }
    Farbknopf* Feldknopf(Feld f) const;
    QLabel* Feldetikett(Feld f) const;
    Warteuhr& Uhr() { return Uhr_; }
    const Brettflaeche& Flaeche() const { return *Flaeche_; }

    // Brettanzeige
    void Ansage(std::string_view Text) override;
    void Ansage_zeigen() override;
    void Feld_zeigen(Feld f) override;
    void Einsatz_zeigen() override;
    void Gewinn_zeigen() override;
    void Kredit_zeigen() override;
    void Spiel_Nr_zeigen() override;
    void Wurf_zeigen(const Wurf& Wurf_alt, const Wurf& Wurf_neu) override;
    void Feld_blinken(Blinkcode Code) override;
    void Titel_blinken() override;
    void Statistik_nachfuehren(std::int32_t Spiel_Nr, const Wurf& w) override;
    void Verlauf_leeren() override;
    void Fokus_Gag() override;
    void Jeton_gemeldet(Feld f, Jetonergebnis Ergebnis) override;
    void Tisch_geleert() override;
    void Zug_abgerechnet(std::span<const Feld> Gewinner) override;
    void Spiel_begonnen(Spielbeginn Art) override;

    // The joke button's flash. A click while it runs starts a flash inside it, down to
    // Gag_Hoechste_Tiefe flashes; past that a click changes nothing.
    void Gag_blinken();
    static constexpr int Gag_Hoechste_Tiefe = 5;
    int Gag_Tiefe() const { return Gag_Tiefe_; }
    // The board is shown anew (first shown, or uncovered): prompt back, emblem drawn.
    void Neu_zeichnen();
    // Hides the four information windows (a click on the free surface).
    void Infofenster_verbergen();

    void Regeln_zeigen();
    void Velto_zeigen();
    void Erwartungen_zeigen();
    void Werbung_zeigen();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Steuerelemente_bauen();
    void Felder_bauen();
    void Menue_bauen();
    void Fragen_einrichten();
    void Frage_beantworten(Frage Art);
    void Tabfolge_setzen();
    void Zentrieren();
    std::array<QWidget*, 4> Infofenster() const;
    // The rest of a flash that began with its first colour at `Start`: yellow after 0.1 s, then
    // `Ende` after 0.2 s. The field flashes and the joke flash share it.
    void Blitz_beenden(Farbknopf* Knopf, const QElapsedTimer& Start, const QColor& Ende);
    // A text in the status line, kept as the line's name; `Gesprochen` is what a screen reader is
    // told of it (the text, and what the player needs to go on).
    void Statuszeile_ansagen(const QString& Text, const QString& Gesprochen);

    Warteuhr Uhr_;
    Spielstand Spiel_;
    std::unique_ptr<Brettflaeche> Flaeche_;
    std::unique_ptr<Statistik> Statistik_;
    Spielbrett* Brett = nullptr;
    std::unique_ptr<Stimme> Stimme_;

    std::array<Farbknopf*, Feld_Anzahl> Feldknoepfe{};  // in field-table order
    std::array<QLabel*, Feld_Anzahl> Feldetiketten{};
    Farbknopf* cmd_Gag = nullptr;
    QPushButton* cmd_Wuerfeln = nullptr;
    QPushButton* cmd_loesch = nullptr;
    QLabel* lbl_oben = nullptr;
    QLabel* lbl_scala = nullptr;
    std::array<QLabel*, 3> lbl_w{};
    QLineEdit* txt_Spiel_Nr = nullptr;
    QLineEdit* txt_Einsatz = nullptr;
    QLineEdit* txt_Gewinn = nullptr;
    QLineEdit* txt_Kredit = nullptr;
    std::array<std::array<QLineEdit*, 3>, 7> Txt_Wurf{};  // [row - 1][die - 1], row 1 on top

    QPointer<frm_Regeln> Regeln;
    QPointer<frm_vsw> Velto;
    QPointer<frm_Erwart> Erwartungen;
    QPointer<frm_Werbung> Werbung;

    int Gag_Tiefe_ = 0;   // joke flashes running, one inside the other
    bool Statuszeile_benutzt = false;  // a text went into the status line since the window opened
    QSize Zentriert_mit;  // the outer size the window was last centred with
    Popupspur Popups{*this};
};

}  // namespace tarvel
