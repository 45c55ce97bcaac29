#include "board/frm_tarvel.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/befehlstasten.h"
#include "board/brettflaeche.h"
#include "board/brettlayout.h"
#include "board/farbknopf.h"
#include "board/feldpfeile.h"
#include "board/knopf.h"
#include "board/spielbrett.h"
#include "board/statistik.h"
#include "board/tarvel_symbol.h"
#include "board/wuerfelbild.h"
#include "board/zugang/darstellung.h"
#include "board/zugang/stimme.h"
#include "board/zugang/texte.h"
#include "info/frm_erwart.h"
#include "info/frm_regeln.h"
#include "info/frm_vsw.h"
#include "info/frm_werbung.h"
#include "common/twips.h"
#include "common/schriften.h"

namespace tarvel {

namespace {
const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const QString Titel = QStringLiteral("Tarvel");

QString Name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Dezimal(std::int32_t Zahl) { return QString::number(Zahl); }

// Qt 6 would have us read paint events instead, but a window that is uncovered is shown again
// from Qt's own copy without one: only the expose says which part of it was uncovered.
QRegion Freigelegt(const QEvent* Ereignis) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return static_cast<const QExposeEvent*>(Ereignis)->region();
    QT_WARNING_POP
}

void Hintergrund_setzen(QWidget* w, QPalette::ColorRole Rolle, const QColor& Farbe) {
    QPalette p = w->palette();
    p.setColor(Rolle, Farbe);
    w->setPalette(p);
}

void Schriftfarbe_setzen(QWidget* w, const QColor& Farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Farbe);
    p.setColor(QPalette::Text, Farbe);
    w->setPalette(p);
}

// Shows an information window, creating it on first use or after its close box destroyed it.
// The board watches it, to take the focus back when it closes.
template <typename Fenster>
void Zeigen(QPointer<Fenster>& Zeiger, QObject& Brett) {
    if (!Zeiger) {
        Zeiger = new Fenster();
        Zeiger->installEventFilter(&Brett);
    }
    Zeiger->show();
    Zeiger->raise();
    Zeiger->activateWindow();
}
}  // namespace

frm_Tarvel::frm_Tarvel(Zufallsquelle Zufall)
    : Spiel_(*this, std::move(Zufall)),
      Flaeche_(std::make_unique<Brettflaeche>(layout::Zeichenbereich(), devicePixelRatioF(), layout::Hintergrund)) {
    setObjectName(QStringLiteral("frm_Tarvel"));
    setWindowTitle(Titel);
    setWindowIcon(Tarvel_Symbol());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Brett = new Spielbrett(*Flaeche_, this);
    Hintergrund_setzen(Brett, QPalette::Window, layout::Hintergrund);
    setCentralWidget(Brett);
    connect(Brett, &Spielbrett::Freie_Flaeche_geklickt, this, &frm_Tarvel::Infofenster_verbergen);
    Steuerelemente_bauen();
    // The messages belong to the status line: a screen reader says a notification in the status
    // bar without the word "notification" before it.
    Stimme_ = std::make_unique<Stimme>(lbl_oben);
    Menue_bauen();
    Fragen_einrichten();
    Tabfolge_setzen();
    setFixedSize(Brett->width(), menuBar()->sizeHint().height() + Brett->height());

    // Qt re-shows its own copy of a window that is uncovered without asking it to paint; the
    // window's expose is where the board learns that it is shown anew.
    winId();
    windowHandle()->installEventFilter(this);

    Spiel_.Spiel_neu();
}

frm_Tarvel::~frm_Tarvel() {
    // Stopping the clock here would come too late: a wait that still ran would return into a
    // function of this destroyed board. See the lifetime rule in the header.
    Q_ASSERT_X(!Uhr_.Laeuft(), "~frm_Tarvel", "the board is destroyed while one of its waits runs");
    for (QWidget* w : Infofenster()) delete w;
}

void frm_Tarvel::Felder_bauen() {
    // The bet labels first: a label lies beneath its button where the two overlap.
    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = Felder[k].feld;
        const layout::Gruppenbild& g = layout::Gruppenbilder[Gruppennummer(f.Gruppe)];
        auto* Etikett = new QLabel(Brett);
        Etikett->setObjectName(Elementname(Name(g.Etikettname), f.Index));
        Etikett->setGeometry(layout::Etikett_Rechteck(k));
        Etikett->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Etikett->setAutoFillBackground(true);
        Hintergrund_setzen(Etikett, QPalette::Window, layout::Etikett_Grund(g));
        if (g.Etikett_Schrift) Schriftfarbe_setzen(Etikett, *g.Etikett_Schrift);
        Feldetiketten[k] = Etikett;
    }
    for (int k = 0; k < Feld_Anzahl; ++k) {
        const Feld f = Felder[k].feld;
        const layout::Gruppenbild& g = layout::Gruppenbilder[Gruppennummer(f.Gruppe)];
        auto* Knopf = new Farbknopf(Brett);
        Knopf->setObjectName(Elementname(Name(g.Knopfname), f.Index));
        Knopf->setText(Name(Felder[k].Beschriftung));
        Knopf->setToolTip(QString::fromStdString(Tooltip(Felder[k])));
        Knopf->setAccessibleName(Feldname(Felder[k]));  // the caption alone ("456") is a bare number
        Knopf->setFont(Schrift(MS_Sans_Serif, 12, true));
        Knopf->setGeometry(layout::Knopf_Rechteck(k));
        connect(Knopf, &QPushButton::clicked, this, [this, f] { Spiel_.Jeton_setzen(f); });
        connect(Knopf, &Farbknopf::Maustaste_gedrueckt, this, [this, f](Qt::MouseButton Taste) {
            const Maustaste m = Taste == Qt::RightButton    ? Maustaste::Rechts
                                : Taste == Qt::LeftButton   ? Maustaste::Links
                                : Taste == Qt::MiddleButton ? Maustaste::Mitte
                                                            : Maustaste::Andere;
            Spiel_.Jeton_entfernen(f, m);
        });
        // Delete and Backspace take a chip off under the right button's rules.
        connect(Knopf, &Farbknopf::Loeschtaste_gedrueckt, this,
                [this, f] { Spiel_.Jeton_entfernen(f, Maustaste::Rechts); });
        Feldknoepfe[k] = Knopf;
    }
    new Feldpfeile(Feldknoepfe, this);
}

void frm_Tarvel::Steuerelemente_bauen() {
    Felder_bauen();
    for (const layout::Steuerelement& s : layout::Steuerelemente) {
        QWidget* w = nullptr;
        switch (s.art) {
            case layout::Art::Etikett: {
                auto* l = new QLabel(Name(s.Beschriftung), Brett);
                l->setAlignment(s.Ausrichtung);
                l->setWordWrap(true);
                l->setAutoFillBackground(true);
                w = l;
                break;
            }
            case layout::Art::Textfeld: {
                auto* t = new QLineEdit(Brett);
                t->setAlignment(s.Ausrichtung);
                w = t;
                break;
            }
            case layout::Art::Knopf: {
                auto* k = new Knopf(Brett);
                k->setText(Name(s.Beschriftung));
                w = k;
                break;
            }
            case layout::Art::Farbknopf: {
                auto* k = new Farbknopf(Brett);
                k->Farbe_setzen(*s.Grund);
                w = k;
                break;
            }
        }
        w->setObjectName(Name(s.Name));
        if (!s.Zugangsname.empty()) w->setAccessibleName(Name(s.Zugangsname));
        w->setGeometry(Twips_Rechteck(s.Links, s.Oben, s.Breite, s.Hoehe));
        w->setFont(Schrift(MS_Sans_Serif, s.Schriftart.Punkte, s.Schriftart.Fett, s.Schriftart.Kursiv));
        if (s.Grund && s.art != layout::Art::Farbknopf)
            Hintergrund_setzen(w, s.art == layout::Art::Textfeld ? QPalette::Base : QPalette::Window, *s.Grund);
        if (s.Schrift) Schriftfarbe_setzen(w, *s.Schrift);
    }
    for (int r = 1; r <= layout::Verlauf_Reihen; ++r)
        for (int i = 1; i <= 3; ++i) {
            auto* t = new QLineEdit(Brett);
            t->setObjectName(Elementname(QStringLiteral("Txt_Wurf_%1").arg(r), i));
            t->setAccessibleName(Verlaufsname(r, i, false));
            t->setGeometry(layout::Verlauf_Rechteck(r, i));
            t->setAlignment(Qt::AlignCenter);
            t->setFont(Standardschrift());
            Kasten_faerben(t, Kasten_Weiss);
            Txt_Wurf[r - 1][i - 1] = t;
        }

    // The controls the window talks to, by their names in the layout table: a name missing
    // there (or of another kind) stops the program at once, whatever the build.
    auto Finden = [this](auto*& Zeiger, const char* Name) {
        Zeiger = Brett->findChild<std::remove_reference_t<decltype(*Zeiger)>*>(QString::fromUtf8(Name));
        if (!Zeiger) qFatal("frm_Tarvel: no control %s of that kind in the layout table", Name);
    };
    Finden(cmd_Gag, "cmd_Gag");
    Finden(cmd_Wuerfeln, "cmd_Würfeln");
    Finden(cmd_loesch, "cmd_loesch");
    Finden(lbl_oben, "lbl_oben");
    Finden(lbl_scala, "lbl_scala");
    Finden(lbl_w[0], "lbl_w1");
    Finden(lbl_w[1], "lbl_w2");
    Finden(lbl_w[2], "lbl_w3");
    Finden(txt_Spiel_Nr, "txt_Spiel_Nr");
    Finden(txt_Einsatz, "txt_Einsatz");
    Finden(txt_Gewinn, "txt_Gewinn");
    Finden(txt_Kredit, "txt_Kredit");

    cmd_Gag->setToolTip(QStringLiteral("haha"));
    cmd_Gag->setFocusPolicy(Qt::ClickFocus);  // out of the Tab order, but Fokus_Gag can reach it
    connect(cmd_Gag, &QPushButton::clicked, this, &frm_Tarvel::Gag_blinken);
    // A turn and a new game are each one moment: what they have to say (the throw, the result,
    // the broken bank, the new game) is said together once they return (stimme.h).
    connect(cmd_Wuerfeln, &QPushButton::clicked, this, [this] {
        const auto Moment = Stimme_->Moment();
        Spiel_.Spielzug();
    });
    // Rolls from anywhere on the board. Alt and a letter, as a button's access key would be, but
    // not shown in the caption, which keeps its look; screen readers name it with the button.
    // Space and Return stay with the focused control, so the joke button keeps its protection.
    cmd_Wuerfeln->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));
    connect(cmd_loesch, &QPushButton::clicked, this, [this] { Spiel_.Einsaetze_loeschen(); });

    // The status line is the board's status bar, named by its message; the die labels name
    // their values (Wurf_zeigen), the chart's scale its counts (Statistik).
    Rolle_geben(lbl_oben, QAccessible::StatusBar);
    Statistik_ = std::make_unique<Statistik>(*Flaeche_, lbl_scala, txt_Spiel_Nr, Txt_Wurf);
}

void frm_Tarvel::Menue_bauen() {
    QMenuBar* Leiste = menuBar();
    QMenu* Datei = Leiste->addMenu(QStringLiteral("&Datei"));
    Datei->setObjectName(QStringLiteral("mnu_Datei"));
    QAction* Neu = Datei->addAction(QStringLiteral("&neu"), this, [this] {
        const auto Moment = Stimme_->Moment();
        Spiel_.Spiel_neu();
    });
    Neu->setObjectName(QStringLiteral("mnu_neu"));
    QAction* Beenden = Datei->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
    Beenden->setObjectName(QStringLiteral("mnu_Beenden"));

    struct Befehl {
        const char* Name;
        const char* Beschriftung;
        void (frm_Tarvel::*Aktion)();
    };
    const Befehl Befehle[] = {
        {"mnu_Regeln", "&Regeln", &frm_Tarvel::Regeln_zeigen},
        {"mnu_vsw", "&Velto'sche Würfel", &frm_Tarvel::Velto_zeigen},
        {"mnu_Erwart", "&Erwartungswerte", &frm_Tarvel::Erwartungen_zeigen},
        {"mnu_Tarvel", "&Tarvel", &frm_Tarvel::Werbung_zeigen},
    };
    for (const Befehl& b : Befehle) {
        QAction* a = Leiste->addAction(QString::fromUtf8(b.Beschriftung));
        a->setObjectName(QString::fromUtf8(b.Name));
        connect(a, &QAction::triggered, this, b.Aktion);
    }
    new Befehlstasten(Leiste);
}

// The keys that answer a player's questions, from anywhere on the board; they run as the key
// reaches the board, after the screen reader has seen it (Befehlstasten, set up with the menu).
void frm_Tarvel::Fragen_einrichten() {
    for (const Fragetaste& t : Fragetasten) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(t.Taste));
        connect(a, &QAction::triggered, this, [this, Art = t.Art] { Frage_beantworten(Art); });
        addAction(a);
    }
}

void frm_Tarvel::Frage_beantworten(Frage Art) {
    const Spielwerte& W = Spiel_.Werte();
    switch (Art) {
    case Frage::Konto: return Stimme_->Auskunft(Kontoauskunft(W.Kredit, W.Einsatz));
    case Frage::Letzter_Wurf: return Stimme_->Auskunft(Stimme_->Letzter_Wurf());
    case Frage::Einsaetze: return Stimme_->Auskunft(Einsatzauskunft(W.Einsatz_Feld));
    case Frage::Verlauf: return Stimme_->Auskunft(Verlaufsauskunft(Statistik_->Neueste_zuerst(W.Spiel_Nr)));
    case Frage::Gewinner: return Stimme_->Auskunft(Stimme_->Letzte_Gewinner());
    case Frage::Tisch_leeren: return cmd_loesch->click();
    case Frage::Tasten: return Stimme_->Auskunft(Tastenauskunft());
    }
}

void frm_Tarvel::Tabfolge_setzen() {
    QList<QWidget*> Folge(Feldknoepfe.begin(), Feldknoepfe.end());
    Folge << cmd_Wuerfeln << txt_Einsatz << txt_Gewinn << txt_Kredit << cmd_loesch;
    for (int r = layout::Verlauf_Reihen; r >= 1; --r)
        for (QLineEdit* t : Txt_Wurf[r - 1]) Folge << t;
    Folge << txt_Spiel_Nr;
    for (qsizetype i = 1; i < Folge.size(); ++i) setTabOrder(Folge[i - 1], Folge[i]);
    Feldknoepfe[0]->setFocus();
}

Farbknopf* frm_Tarvel::Feldknopf(Feld f) const { return Feldknoepfe[Feldnummer(f)]; }
QLabel* frm_Tarvel::Feldetikett(Feld f) const { return Feldetiketten[Feldnummer(f)]; }

// ---- what the rules ask of the board ----

// A message from the rules is announced every time, also the same one again ("Einsatz zu
// hoch" twice): the player asked for something and hears why it did not happen. The prompt
// comes back at every repaint and after every turn; it is announced only when it replaces
// another text (not the empty line of a window just opened), and the title blink, mere
// decoration, is never announced.
void frm_Tarvel::Ansage(std::string_view Text) {
    lbl_oben->setText(Name(Text));
    Statuszeile_ansagen(lbl_oben->text(), Meldungsansage(Text, Spiel_.Werte().Einsatz, Spiel_.Werte().Kredit));
}

void frm_Tarvel::Ansage_zeigen() {
    lbl_oben->setText(Aufforderung);
    if (!Statuszeile_benutzt) {
        lbl_oben->setAccessibleName(Aufforderung);
        Statuszeile_benutzt = true;
    } else if (lbl_oben->accessibleName() != Aufforderung) {
        Statuszeile_ansagen(Aufforderung, Aufforderung);
    }
}

void frm_Tarvel::Statuszeile_ansagen(const QString& Text, const QString& Gesprochen) {
    // The name, not the caption, which blinks: the status bar's name is its last message.
    lbl_oben->setAccessibleName(Text);
    Statuszeile_benutzt = true;
    Stimme_->Meldung(Gesprochen);
}

void frm_Tarvel::Feld_zeigen(Feld f) {
    const int k = Feldnummer(f);
    const std::int16_t Einsatz = Spiel_.Werte().Einsatz_Feld[f];
    const bool Gesetzt = Spiel_.Werte().Gesetzt[f] == 1;
    Feldknoepfe[k]->Farbe_setzen(Gesetzt ? layout::Einsatzfarbe : QColor());
    Feldetiketten[k]->setText(Gesetzt ? Dezimal(Einsatz) : QString());
    // A new game shows all 35 fields: only those that change add to a screen reader's queue.
    const QString Beschreibung = Feldbeschreibung(Felder[k], Einsatz);
    if (Feldknoepfe[k]->accessibleDescription() != Beschreibung) Feldknoepfe[k]->setAccessibleDescription(Beschreibung);
}

void frm_Tarvel::Einsatz_zeigen() { txt_Einsatz->setText(Dezimal(Spiel_.Werte().Einsatz)); }
void frm_Tarvel::Gewinn_zeigen() { txt_Gewinn->setText(Dezimal(Spiel_.Werte().Gewinn)); }
void frm_Tarvel::Kredit_zeigen() { txt_Kredit->setText(Dezimal(Spiel_.Werte().Kredit)); }

void frm_Tarvel::Spiel_Nr_zeigen() {
    const std::int32_t n = Spiel_.Werte().Spiel_Nr;
    txt_Spiel_Nr->setText(n == 0 ? QString() : Dezimal(n));
}

void frm_Tarvel::Wurf_zeigen(const Wurf& Wurf_alt, const Wurf& Wurf_neu) {
    Wurf_zeichnen(*Flaeche_, Wurf_alt, Wurf_neu, lbl_w);
    for (int i = 1; i <= 3; ++i) lbl_w[i - 1]->setAccessibleName(Wuerfelname(i, lbl_w[i - 1]->text()));
    // Said with the turn's result (stimme.h): the field flashes and the title blink that follow
    // say nothing.
    Stimme_->Gewuerfelt(Wurf_neu);
    Brett->update();
}

void frm_Tarvel::Feld_blinken(Blinkcode Code) {
    const QElapsedTimer Start = Warteuhr::Start();
    if (Code < 1 || Code > Feld_Anzahl) return;
    // The button may be gone by the time a wait returns only if the board is; the clock is
    // stopped before that happens, so the waits return at once and nothing is left to touch.
    Farbknopf* Knopf = Feldknoepfe[Code - 1];
    Knopf->Farbe_setzen(layout::Blitzfarbe);
    Blitz_beenden(Knopf, Start, layout::Einsatzfarbe);
}

void frm_Tarvel::Blitz_beenden(Farbknopf* Knopf, const QElapsedTimer& Start, const QColor& Ende) {
    // Both waits measure from the one start, so the phases end at fixed points after it.
    Uhr_.Warten(Start, 0.1);
    Knopf->Farbe_setzen(layout::Gelb);
    Uhr_.Warten(Start, 0.2);
    Knopf->Farbe_setzen(Ende);
}

void frm_Tarvel::Titel_blinken() {
    for (int Mal = 0; Mal < 3; ++Mal) {
        const QElapsedTimer Start = Warteuhr::Start();
        lbl_oben->setText(Titel);
        Uhr_.Warten(Start, 0.1);
        lbl_oben->clear();
        Uhr_.Warten(Start, 0.2);
    }
}

void frm_Tarvel::Statistik_nachfuehren(std::int32_t Spiel_Nr, const Wurf& w) {
    Statistik_->Nachfuehren(Spiel_Nr, w);
    Brett->update();
}

void frm_Tarvel::Verlauf_leeren() { Statistik_->Verlauf_leeren(); }
void frm_Tarvel::Fokus_Gag() { cmd_Gag->setFocus(Qt::OtherFocusReason); }

// ---- what the rules report, for the player's ears ----

void frm_Tarvel::Jeton_gemeldet(Feld f, Jetonergebnis Ergebnis) {
    Stimme_->Jeton(Felder[Feldnummer(f)], Spiel_.Werte().Einsatz_Feld[f], Ergebnis, Feldknoepfe[Feldnummer(f)]->hasFocus());
}

void frm_Tarvel::Tisch_geleert() { Stimme_->Tisch_geleert(); }

// What the turn brought, on which fields, and what is left; said with the turn's closing message.
void frm_Tarvel::Zug_abgerechnet(std::span<const Feld> Gewinner) {
    const Spielwerte& W = Spiel_.Werte();
    Stimme_->Zug_abgerechnet(W.Gewinn, W.Kredit, Gewinner, W.Einsatz_Feld);
}

void frm_Tarvel::Spiel_begonnen(Spielbeginn Art) { Stimme_->Spiel_begonnen(Art, Spiel_.Werte().Kredit); }

// ---- the board's own events ----

void frm_Tarvel::Gag_blinken() {
    // Every nested flash is a nested wait on the stack: a burst of clicks must not grow it
    // without end. The flashes already running keep the button busy for long enough.
    if (Gag_Tiefe_ >= Gag_Hoechste_Tiefe) return;
    ++Gag_Tiefe_;
    const QScopeGuard Zurueck([this] { --Gag_Tiefe_; });
    cmd_Gag->Farbe_setzen(layout::Rot);
    Blitz_beenden(cmd_Gag, Warteuhr::Start(), layout::Gag_Farbe);  // the start after the red
}

void frm_Tarvel::Neu_zeichnen() {
    Ansage_zeigen();
    Flaeche_->Emblem_zeichnen(layout::Emblem_X, layout::Emblem_Y, layout::Emblem_R, 0, 0, 0);
    Brett->update();
}

void frm_Tarvel::Infofenster_verbergen() {
    for (QWidget* w : Infofenster())
        if (w) w->hide();
}

std::array<QWidget*, 4> frm_Tarvel::Infofenster() const {
    // In the order in which a click on the free surface hides them; null where not created.
    return {Erwartungen.data(), Velto.data(), Regeln.data(), Werbung.data()};
}

void frm_Tarvel::Regeln_zeigen() { Zeigen(Regeln, *this); }
void frm_Tarvel::Velto_zeigen() { Zeigen(Velto, *this); }
void frm_Tarvel::Erwartungen_zeigen() { Zeigen(Erwartungen, *this); }
void frm_Tarvel::Werbung_zeigen() { Zeigen(Werbung, *this); }

// Activated, the window has the focus, and a screen reader has been told where: what waits for
// the player's ears (the first game's) comes after that, not into the middle of it.
void frm_Tarvel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { Stimme_->Fenster_aktiv(Spiel_.Werte().Kredit); });
    QMainWindow::changeEvent(e);
}

bool frm_Tarvel::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt == windowHandle() && Ereignis->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // A window manager adds its frame only once the window is mapped: centre again with it.
        if (frameGeometry().size() != Zentriert_mit) Zentrieren();
        // A tooltip or menu of ours that closes is no other window uncovering the board: the
        // status line keeps its message (the pixels come back from Qt's copy all the same).
        if (!Popups.Nur_unter_Popups(Freigelegt(Ereignis))) Neu_zeichnen();
    }
    if (Ereignis->type() == QEvent::Close && std::ranges::count(Infofenster(), Objekt) > 0 &&
        static_cast<QWidget*>(Objekt)->isActiveWindow()) {
        // An information window closed with the focus in it (Escape or its close box): the
        // focus goes back to the board, once the window is gone, whichever window the window
        // manager would pick.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) activateWindow();
        });
    }
    return QMainWindow::eventFilter(Objekt, Ereignis);
}

void frm_Tarvel::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (Zentriert_mit.isEmpty()) Zentrieren();
}

void frm_Tarvel::Zentrieren() {
    const QScreen* Bildschirm = screen();
    if (!Bildschirm) return;
    const QRect Ganz = Bildschirm->geometry();
    const QRect Aussen = frameGeometry();
    Zentriert_mit = Aussen.size();
    // On a screen smaller than the window this goes negative and the window overhangs both edges equally.
    move(Ganz.left() + (Ganz.width() - Aussen.width()) / 2, Ganz.top() + (Ganz.height() - Aussen.height()) / 2);
}

void frm_Tarvel::closeEvent(QCloseEvent* e) {
    // Ends the program at once, also in the middle of a turn: every wait returns immediately,
    // so the turn runs to its end without pausing, and no information window keeps us alive.
    Uhr_.Anhalten();
    for (QWidget* w : Infofenster())
        if (w) w->close();
    e->accept();
    QCoreApplication::quit();
}

}  // namespace tarvel
