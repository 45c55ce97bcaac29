// The monkey: a seeded storm of clicks and keys on the real board window. Field buttons with every
// mouse button, every other control, the free surface, anywhere at all, "Würfeln", "Einsätze
// löschen", the joke button, every menu entry, the information windows opened, hidden, closed,
// clicked and typed into; keys to single controls and to whatever has the focus. Many of them
// arrive from inside a turn's waits. After every event the game's values must fit together and
// the board must show what the rules hold.
//
//   TARVEL_MONKEY_SEED=n       replays a storm (the seed is printed at the start and on failure)
//   TARVEL_MONKEY_EVENTS=n     its length, 20000 by default
//   TARVEL_MONKEY_CLOCK=real   the game's own timings, events paced (the run in a real X window);
//                              otherwise the waits last a fiftieth, so that the storm plays many turns
#include <QAction>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <random>

#include "brett_fixture.h"
#include "board/brettlayout.h"
#include "board/spielbrett.h"
#include "engine/spielstand.h"
#include "schliessfeld.h"

namespace tarvel::test {

namespace {

const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const QStringList Infofenster_Namen{"frm_Regeln", "frm_vsw", "frm_Erwart", "frm_Werbung"};
const QStringList Menue_Namen{"mnu_neu", "mnu_Regeln", "mnu_vsw", "mnu_Erwart", "mnu_Tarvel"};  // all but "&Beenden"

// Keys a player might press anywhere: typing, moving, confirming, cancelling, menus by their
// access keys, the context menu.
const std::array Tasten{
    Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab,
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1, Qt::Key_F10,
    Qt::Key_Menu, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_A, Qt::Key_B, Qt::Key_C,
    Qt::Key_D, Qt::Key_E, Qt::Key_N, Qt::Key_R, Qt::Key_T, Qt::Key_V, Qt::Key_X, Qt::Key_Z,
};
const std::array Umschalter{Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::NoModifier),
                            Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                            Qt::KeyboardModifiers(Qt::ControlModifier)};
const std::array Maustasten{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

std::uint64_t Zahl_aus_Umgebung(const char* Name, std::uint64_t Vorgabe) {
    bool ok = false;
    const std::uint64_t n = qEnvironmentVariable(Name).toULongLong(&ok);
    return ok ? n : Vorgabe;
}

// Swallows every attempt to close the board (a stray "&Beenden" in an open menu, a key): the
// storm goes on with the same board; ending is the ending test's business.
class Schliessen_abfangen : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        ++Abgefangen;
        return true;
    }
    int Abgefangen = 0;
};

// The offscreen platform says, for every window the storm raises or menu it opens, that it cannot
// do that; those lines would drown the storm's own report.
QtMessageHandler Weiter = nullptr;
void Plattform_Hinweise_auslassen(QtMsgType Art, const QMessageLogContext& Ort, const QString& Text) {
    if (Art == QtWarningMsg && Text.startsWith(QLatin1String("This plugin does not support"))) return;
    Weiter(Art, Ort, Text);
}

}  // namespace

class Affentest : public QObject {
    Q_OBJECT

    std::unique_ptr<Brett_mit_Wuerfeln> B;
    std::mt19937_64 Zufall;
    std::uint64_t Saat = 0;
    std::uint64_t Ziel = 0;
    bool Echtzeit = false;

    // The events come from several timers: Qt never runs a timer again while its own handler is
    // still on the stack, so the nesting (a wait inside a wait) is bounded by their number, and
    // while one handler waits in a turn the others keep the storm going inside that wait. Six: one
    // more than the joke flashes that may run one inside the other, so that the storm meets that bound.
    std::array<QTimer, frm_Tarvel::Gag_Hoechste_Tiefe + 1> Takte;
    QTimer Wache;
    std::uint64_t Schritte_beim_Notausgang = 0;
    int Notausgaenge = 0;
    QEventLoop Sturmende;
    std::uint64_t Schritte = 0;
    std::uint64_t Im_Zug = 0;
    std::uint64_t Gezogen = 0;
    int Tiefe = 0;
    int Groesste_Tiefe = 0;
    QString Fehler;
    std::deque<QString> Protokoll;  // the latest events, for the failure message
    Schliessen_abfangen Abfang;

    frm_Tarvel& Brett() { return *B->Brett; }
    const Spielwerte& Werte() { return Brett().Spiel().Werte(); }

    int Wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Zufall); }
    template <typename C>
    auto Eines_von(const C& c) {
        return c[static_cast<std::size_t>(Wuerfel(static_cast<int>(std::size(c))))];
    }
    QPoint Punkt_in(const QWidget* w) { return {Wuerfel(w->width()), Wuerfel(w->height())}; }

    QList<QWidget*> Infofenster() {
        QList<QWidget*> Offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (Infofenster_Namen.contains(w->objectName())) Offen << w;
        return Offen;
    }

    // Everything the board shows on its surface, of every kind: field buttons, labels, text boxes, buttons.
    QList<QWidget*> Steuerelemente() {
        return B->Element<QWidget>("Spielbrett")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    // A click delivered to the window at a point, as the window system does: Qt finds the control
    // beneath it, and an open menu takes it first.
    void Klick(QWidget* w, QPoint p, Qt::MouseButton Taste, const QString& Was) {
        Notieren(QStringLiteral("%1 %2 at %3,%4 button %5")
                     .arg(Was, Name(w))
                     .arg(p.x())
                     .arg(p.y())
                     .arg(int(Taste)));
        QWidget* Fenster = w->window();
        const QPoint Punkt = w->mapTo(Fenster, p);
        QPointer<QWindow> Ziel(Fenster->windowHandle());
        QTest::mousePress(Ziel, Taste, {}, Punkt);
        if (Ziel) QTest::mouseRelease(Ziel, Taste, {}, Punkt);
    }
    void Klick_mitten(QWidget* w, const QString& Was) { Klick(w, w->rect().center(), Qt::LeftButton, Was); }

    // Press and release as two events, each only while its target lives: a handler may run a
    // nested loop between them in which another event closes the target's window.
    template <typename Ziel>
    static void Taste_senden(Ziel* z, Qt::Key k, Qt::KeyboardModifiers m) {
        QPointer<Ziel> Lebt(z);
        const char a = QTest::keyToAscii(k);
        const QString Text = a ? QString(QChar::fromLatin1(a)) : QString();
        QTest::simulateEvent(z, true, k, m, Text, false);
        if (Lebt) QTest::simulateEvent(z, false, k, m, Text, false);
    }

    static QString Name(const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    void Notieren(const QString& Was) {
        Protokoll.push_back(QStringLiteral("#%1 depth %2%3: %4")
                                .arg(Schritte)
                                .arg(Tiefe)
                                .arg(Brett().Spiel().Zug_laeuft() ? " in turn" : "")
                                .arg(Was));
        if (Protokoll.size() > 40) Protokoll.pop_front();
    }

    // ---- the events ----

    void Feld_klicken(Qt::MouseButton Taste) {
        Farbknopf* k = Brett().Feldknopf(Eines_von(Felder).feld);
        Klick(k, Punkt_in(k), Taste, "field");
    }

    void Steuerelement_klicken() {
        QWidget* w = Eines_von(Steuerelemente());
        Klick(w, Punkt_in(w), Eines_von(Maustasten), "control");
    }

    void Freie_Flaeche_klicken() {
        QWidget* Flaeche = B->Element<QWidget>("Spielbrett");
        for (int Versuch = 0; Versuch < 100; ++Versuch) {
            const QPoint p = Punkt_in(Flaeche);
            if (Flaeche->childAt(p)) continue;
            if (QApplication::activePopupWidget()) {
                // An open menu takes this click to close itself, not to hide windows.
                Klick(Flaeche, p, Qt::LeftButton, "free surface under a menu");
                return;
            }
            Klick(Flaeche, p, Qt::LeftButton, "free surface");
            return;
        }
    }

    void Irgendwo_klicken() {
        QList<QWidget*> Fenster{&Brett()};
        for (QWidget* w : Infofenster())
            if (w->isVisible()) Fenster << w;
        QWidget* w = Eines_von(Fenster);
        Klick(w, Punkt_in(w), Eines_von(Maustasten), "anywhere in");
    }

    void Taste_an_Steuerelement() {
        QList<QWidget*> Ziele = Steuerelemente();
        for (QWidget* w : Infofenster())
            if (w->isVisible()) Ziele << w->findChildren<QWidget*>();
        QWidget* w = Eines_von(Ziele);
        const Qt::Key k = Eines_von(Tasten);
        const Qt::KeyboardModifiers m = Eines_von(Umschalter);
        Notieren(QStringLiteral("key %1 mod %2 to %3").arg(int(k), 0, 16).arg(int(m), 0, 16).arg(Name(w)));
        Taste_senden(w, k, m);
    }

    void Taste_ans_Fenster() {
        QList<QWidget*> Fenster{&Brett()};
        for (QWidget* w : Infofenster())
            if (w->isVisible()) Fenster << w;
        QWidget* w = Eines_von(Fenster);
        const Qt::Key k = Eines_von(Tasten);
        const Qt::KeyboardModifiers m = Eines_von(Umschalter);
        Notieren(QStringLiteral("key %1 mod %2 to the focus of %3").arg(int(k), 0, 16).arg(int(m), 0, 16).arg(Name(w)));
        Taste_senden(w->windowHandle(), k, m);
    }

    void Menuebefehl() {
        QList<QAction*> Befehle;
        for (const QString& n : Menue_Namen) Befehle << Brett().findChild<QAction*>(n);
        for (QWidget* w : Infofenster()) Befehle << w->findChildren<QAction*>(QRegularExpression("^mnu_"));
        QAction* a = Eines_von(Befehle);
        Notieren(QStringLiteral("menu %1").arg(a->objectName()));
        a->trigger();
    }

    // "&neu" once more besides the other menu entries: new games keep the credit from running out.
    void Neues_Spiel() {
        Notieren("menu mnu_neu");
        Brett().findChild<QAction*>("mnu_neu")->trigger();
    }

    void Dateimenue_aufklappen() {
        QMenuBar* Leiste = Brett().menuBar();
        QAction* Datei = Brett().findChild<QMenu*>("mnu_Datei")->menuAction();
        Klick(Leiste, Leiste->actionGeometry(Datei).center(), Qt::LeftButton, "menu bar");
    }

    void Infofenster_schliessen() {
        const QList<QWidget*> Offen = Infofenster();
        if (Offen.isEmpty()) return;
        QWidget* w = Eines_von(Offen);
        Notieren(QStringLiteral("close box of %1").arg(w->objectName()));
        Schliessfeld_klicken(*w);
    }

    void Aufdecken() {
        Notieren("expose");
        QExposeEvent e(QRegion(Brett().rect()));
        QCoreApplication::sendEvent(Brett().windowHandle(), &e);
    }

    // Credits at the edges, so that the storm also meets refused turns, a lost game and a broken
    // bank. Only between turns, and shown at once, as the rules would show them.
    void Kredit_an_den_Rand() {
        if (Brett().Spiel().Zug_laeuft()) return;
        Spielwerte& w = Brett().Spiel().Werte_fuer_Test();
        const std::array<std::int32_t, 4> Kredite{0, std::max(0, w.Einsatz - 10), 999'990, 1'000'000};
        w.Kredit = Eines_von(Kredite);
        Notieren(QStringLiteral("credit set to %1").arg(w.Kredit));
        Brett().Kredit_zeigen();
    }

    struct Ereignis {
        int Gewicht;
        std::function<void(Affentest&)> Ausloesen;
    };
    const std::vector<Ereignis> Ereignisse{
        {10, [](Affentest& a) { a.Feld_klicken(Qt::LeftButton); }},
        {8, [](Affentest& a) { a.Feld_klicken(Qt::RightButton); }},
        {1, [](Affentest& a) { a.Feld_klicken(Qt::MiddleButton); }},
        {6, [](Affentest& a) { a.Klick_mitten(a.B->Element("cmd_Würfeln"), "Würfeln"); }},
        {2, [](Affentest& a) { a.Klick_mitten(a.B->Element("cmd_loesch"), "Einsätze löschen"); }},
        {3, [](Affentest& a) { a.Klick_mitten(a.B->Element("cmd_Gag"), "joke button"); }},
        {6, [](Affentest& a) { a.Steuerelement_klicken(); }},
        {2, [](Affentest& a) { a.Freie_Flaeche_klicken(); }},
        {4, [](Affentest& a) { a.Irgendwo_klicken(); }},
        {6, [](Affentest& a) { a.Taste_an_Steuerelement(); }},
        {6, [](Affentest& a) { a.Taste_ans_Fenster(); }},
        {4, [](Affentest& a) { a.Menuebefehl(); }},
        {2, [](Affentest& a) { a.Neues_Spiel(); }},
        {2, [](Affentest& a) { a.Dateimenue_aufklappen(); }},
        {2, [](Affentest& a) { a.Infofenster_schliessen(); }},
        {1, [](Affentest& a) { a.Aufdecken(); }},
        {1, [](Affentest& a) { a.Kredit_an_den_Rand(); }},
    };

    void Schritt() {
        if (Schritte >= Ziel || !Fehler.isEmpty()) return Aufhoeren();
        ++Schritte;
        ++Tiefe;
        Groesste_Tiefe = std::max(Groesste_Tiefe, Tiefe);
        if (Brett().Spiel().Zug_laeuft()) ++Im_Zug;

        int Summe = 0;
        for (const Ereignis& e : Ereignisse) Summe += e.Gewicht;
        int Los = Wuerfel(Summe);
        for (const Ereignis& e : Ereignisse) {
            if ((Los -= e.Gewicht) >= 0) continue;
            e.Ausloesen(*this);
            break;
        }

        // Nothing else runs once the outermost event has returned: no wait, no flash.
        Pruefen(Tiefe == 1);
        --Tiefe;
    }

    void Melden(const QString& Was) {
        if (!Fehler.isEmpty()) return;
        Fehler = Was;
        Notieren("check failed");
    }

    // The checks after every event.
    void Pruefen(bool In_Ruhe) {
        const Spielwerte& w = Werte();
        const bool Zug = Brett().Spiel().Zug_laeuft();
        const QColor Knopfflaeche = QApplication::palette().color(QPalette::Button);
        std::int32_t Summe = 0;
        for (const Felddaten& d : Felder) {
            const Feld f = d.feld;
            const QString Knopf = Brett().Feldknopf(f)->objectName();
            const std::int16_t Einsatz = w.Einsatz_Feld[f];
            Summe += Einsatz;
            if (Einsatz < 0 || Einsatz > 90 || Einsatz % Regel::Jetonwert != 0)
                Melden(QStringLiteral("bet %1 on %2").arg(Einsatz).arg(Knopf));
            if ((w.Gesetzt[f] == 1) != (Einsatz > 0)) Melden(QStringLiteral("flag of %1 with bet %2").arg(Knopf).arg(Einsatz));
            const QString Etikett = Einsatz > 0 ? QString::number(Einsatz) : QString();
            if (Brett().Feldetikett(f)->text() != Etikett)
                Melden(QStringLiteral("label of %1 shows \"%2\", bet %3").arg(Knopf, Brett().Feldetikett(f)->text()).arg(Einsatz));
            const QColor Farbe = Brett().Feldknopf(f)->Farbe();
            // A field with a bet may flash only while a turn runs, and then only in the flash's colours.
            const bool Blitzt = !In_Ruhe && Zug && (Farbe == layout::Blitzfarbe || Farbe == layout::Gelb);
            const bool Farbe_stimmt = Einsatz == 0 ? Farbe == Knopfflaeche : Farbe == layout::Einsatzfarbe || Blitzt;
            if (!Farbe_stimmt) Melden(QStringLiteral("%1 in %2 with bet %3").arg(Knopf, Farbe.name()).arg(Einsatz));
        }
        if (w.Einsatz != Summe) Melden(QStringLiteral("stake %1, bets sum to %2").arg(w.Einsatz).arg(Summe));
        if (!Zug && w.Kredit < 0) Melden(QStringLiteral("credit %1 after a turn").arg(w.Kredit));

        // An amount box shows the rules' value unless the player has typed into it since.
        const auto Kasten = [&](const char* Kastenname, const QString& Wert) {
            auto* t = B->Element<QLineEdit>(Kastenname);
            if (!t->isModified() && t->text() != Wert)
                Melden(QStringLiteral("%1 shows \"%2\", the rules hold %3").arg(Kastenname, t->text(), Wert));
        };
        Kasten("txt_Einsatz", QString::number(w.Einsatz));
        Kasten("txt_Gewinn", QString::number(w.Gewinn));
        Kasten("txt_Kredit", QString::number(w.Kredit));
        Kasten("txt_Spiel_Nr", w.Spiel_Nr == 0 ? QString() : QString::number(w.Spiel_Nr));

        if (In_Ruhe) {
            if (Zug) Melden("a turn still runs after its event returned");
            if (B->Element<Farbknopf>("cmd_Gag")->Farbe() != layout::Gag_Farbe) Melden("the joke button is not at rest");
            const QString Zeile = B->Text("lbl_oben");
            const auto Text = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
            const QStringList Ruhetexte{Aufforderung, Text(Meldung::Einsatz_zu_hoch), Text(Meldung::Bank_gesprengt),
                                        Text(Meldung::Alles_verspielt)};
            if (!Ruhetexte.contains(Zeile)) Melden(QStringLiteral("status line \"%1\" between turns").arg(Zeile));
        }
    }

    // A context menu, or a drag of selected text, runs its own loop until a click or key ends it.
    // Should every timer be waiting below one, no event would come to end it: then the watch ends
    // it as a player's Escape would. Posted, not sent: the watch itself must never wait.
    void Notausgang() {
        if (Schritte == Schritte_beim_Notausgang) {
            if (QWidget* Menue = QApplication::activePopupWidget()) {
                Notieren(QStringLiteral("closing %1, which no event could reach").arg(Name(Menue)));
                Menue->close();
            } else {
                QWidget* Ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &Brett();
                Notieren(QStringLiteral("Escape to %1, as no event came for a while").arg(Name(Ziel)));
                QCoreApplication::postEvent(Ziel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                QCoreApplication::postEvent(Ziel, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
            }
            ++Notausgaenge;
        }
        Schritte_beim_Notausgang = Schritte;
    }

    void Aufhoeren() {
        Wache.stop();
        for (QTimer& t : Takte) t.stop();
        Sturmende.quit();
    }

private slots:
    void initTestCase() {
        Saat = Zahl_aus_Umgebung("TARVEL_MONKEY_SEED",
                                 static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        Ziel = Zahl_aus_Umgebung("TARVEL_MONKEY_EVENTS", 20000);
        Echtzeit = qEnvironmentVariable("TARVEL_MONKEY_CLOCK") == QLatin1String("real");
        Weiter = qInstallMessageHandler(Plattform_Hinweise_auslassen);
        qInfo("TARVEL_MONKEY_SEED=%llu TARVEL_MONKEY_EVENTS=%llu, %s clock, platform %s",
              static_cast<unsigned long long>(Saat), static_cast<unsigned long long>(Ziel),
              Echtzeit ? "real" : "fast", qPrintable(QGuiApplication::platformName()));
    }

    void sturm() {
        Zufall.seed(Saat);
        B = std::make_unique<Brett_mit_Wuerfeln>();
        // Every turn that is played throws three dice: the count of numbers drawn counts the turns.
        Brett().Spiel().Zufall_ersetzen([this, Wuerfel = Zufall_aus_Saat(Saat)] {
            ++Gezogen;
            return Wuerfel();
        });
        if (!Echtzeit) Brett().Uhr().Zeitraffer(1.0 / 50);
        Brett().installEventFilter(&Abfang);
        // After the board's own handler has hidden them: a click on the free surface, from
        // whichever event it came, leaves no information window shown.
        connect(B->Element<Spielbrett>("Spielbrett"), &Spielbrett::Freie_Flaeche_geklickt, this, [this] {
            for (QWidget* w : Infofenster())
                if (w->isVisible()) Melden(QStringLiteral("%1 still shown after a click on the free surface").arg(w->objectName()));
        });

        QElapsedTimer Dauer;
        Dauer.start();
        for (QTimer& t : Takte) {
            // On the real clock a few events per flash phase, as from a fast player; otherwise
            // as fast as the window takes them.
            t.setInterval(Echtzeit ? 15 : 0);
            connect(&t, &QTimer::timeout, this, [this] { Schritt(); });
            t.start();
        }
        connect(&Wache, &QTimer::timeout, this, [this] { Notausgang(); });
        Wache.start(200);
        Sturmende.exec();
        qInfo("%llu events in %lld ms, %llu of them during a turn; %llu turns played; nesting up to %d; "
              "%d attempts to close the board swallowed; %d times the watch ended a menu or drag",
              static_cast<unsigned long long>(Schritte), Dauer.elapsed(), static_cast<unsigned long long>(Im_Zug),
              static_cast<unsigned long long>(Gezogen / 3), Groesste_Tiefe, Abfang.Abgefangen, Notausgaenge);

        if (!Fehler.isEmpty()) {
            QString Verlauf;
            for (const QString& z : Protokoll) Verlauf += z + '\n';
            QFAIL(qPrintable(QStringLiteral("%1\nreplay with TARVEL_MONKEY_SEED=%2 (platform %3); last events:\n%4")
                                 .arg(Fehler)
                                 .arg(Saat)
                                 .arg(QGuiApplication::platformName(), Verlauf)));
        }
        QCOMPARE(Schritte, Ziel);
        QVERIFY2(Gezogen > 0, "the storm played no turn");
        QVERIFY2(Im_Zug > 0, "no event arrived during a turn");
    }

    void cleanupTestCase() {
        if (B) Brett().removeEventFilter(&Abfang);
        B.reset();
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::Affentest)
#include "affentest.moc"
