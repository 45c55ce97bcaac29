// The animations: field flash, title blink, joke flash, the waits behind them, and what the
// window does while they run.
#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <ctime>

#include "brett_fixture.h"
#include "board/brettlayout.h"

namespace tarvel::test {

namespace {
const Feld Drei{Feldgruppe::G2W_10, 1};  // Blinkcode 1

// Runs `Was` after `ms` milliseconds, from inside whatever wait is running then.
void Nach(int ms, std::function<void()> Was) { QTimer::singleShot(ms, Qt::PreciseTimer, std::move(Was)); }

// Samples a value every few milliseconds from inside the running waits and keeps each change
// with its time, so that the test checks the order of the phases and only lower time bounds.
//
// Time bounds in these tests: a wait must never end early, so lower bounds are exact. How late
// it ends depends on how busy the machine is (a sanitizer build beside other work), so an upper
// bound only separates right from wrong by a wide margin: it is set below what the fault it
// catches would take, never near what the right behaviour takes.
template <typename T>
struct Verlauf {
    explicit Verlauf(std::function<T()> Lesen) : Lesen(std::move(Lesen)) {
        Uhr.start();
        Probe();
        Takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Takt, &QTimer::timeout, [this] { Probe(); });
        Takt.start(5);
    }
    void Probe() {
        const T Wert = Lesen();
        if (Werte.isEmpty() || Werte.last() != Wert) {
            Werte << Wert;
            Zeiten_ms << Uhr.elapsed();
        }
    }
    std::function<T()> Lesen;
    QList<T> Werte;
    QList<qint64> Zeiten_ms;
    QElapsedTimer Uhr;
    QTimer Takt;
};
}  // namespace

class AnimationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Brett_mit_Wuerfeln> B;
    frm_Tarvel& Brett() { return *B->Brett; }
    Farbknopf* Gag() { return B->Element<Farbknopf>("cmd_Gag"); }

private slots:
    void init() { B = std::make_unique<Brett_mit_Wuerfeln>(); }
    void cleanup() { B.reset(); }

    void wartenMisstVomGemeinsamenStart() {
        const QElapsedTimer Start = Warteuhr::Start();
        Brett().Uhr().Warten(Start, 0.5);
        QVERIFY(Start.nsecsElapsed() > 500'000'000);
        // Only the rest of the 0.55 s, some 0.05 s. A wait that measured from its own call would
        // take more than the whole 0.55 s.
        const QElapsedTimer Zweite = Warteuhr::Start();
        Brett().Uhr().Warten(Start, 0.55);
        QVERIFY(Start.nsecsElapsed() > 550'000'000);
        QVERIFY2(Zweite.nsecsElapsed() < 550'000'000, qPrintable(QString::number(Zweite.nsecsElapsed())));
    }

    void uhrWeissObEineWarteLaeuft() {
        Warteuhr& Uhr = Brett().Uhr();
        QVERIFY(!Uhr.Laeuft());
        bool In_der_Wartezeit = false, Nach_einer_inneren = false;
        QObject Kontext;  // the call is dropped if it never came before the test ends
        QTimer::singleShot(10, Qt::PreciseTimer, &Kontext, [&] {
            In_der_Wartezeit = Uhr.Laeuft();
            Uhr.Warten(Warteuhr::Start(), 0.02);  // a wait inside the wait; the outer one still runs after it
            Nach_einer_inneren = Uhr.Laeuft();
        });
        Uhr.Warten(Warteuhr::Start(), 0.2);
        QVERIFY(In_der_Wartezeit);
        QVERIFY(Nach_einer_inneren);
        QVERIFY(!Uhr.Laeuft());
    }

    void innereWarteSchlaeftUeberDieFristDerAeusserenHinweg() {
        // A joke flash inside a field flash: the outer wait's deadline passes while the inner
        // one runs. The inner one must go on sleeping, not turn round on the outer one's alarm.
        const auto Prozesszeit_ms = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
        };
        QCoreApplication::processEvents();  // the board's first paint, before the clock starts
        const double cpu0 = Prozesszeit_ms();
        const QElapsedTimer Start = Warteuhr::Start();  // before the timer: the inner wait starts 20 ms later or more
        Nach(20, [&] { Brett().Uhr().Warten(Warteuhr::Start(), 0.25); });
        Brett().Uhr().Warten(Start, 0.05);
        QVERIFY(Start.nsecsElapsed() > 270'000'000);  // the outer wait returns after the inner one
        const double cpu = Prozesszeit_ms() - cpu0;
        QVERIFY2(cpu < 50, qPrintable(QStringLiteral("%1 ms CPU in 0.27 s").arg(cpu)));  // spinning: ~200
    }

    void feldBlitztUndEndetInDerEinsatzfarbe() {
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        Verlauf<QColor> Farben([&] { return Farbe_bei(Brett().Feldknopf(Drei)); });
        Verlauf<QString> Etikett([&] { return Brett().Feldetikett(Drei)->text(); });
        Brett().Feld_blinken(1);
        Farben.Probe();
        QCOMPARE(Farben.Werte, (QList<QColor>{layout::Einsatzfarbe, layout::Blitzfarbe, layout::Gelb, layout::Einsatzfarbe}));
        QVERIFY(Farben.Zeiten_ms[2] >= 100);  // yellow only after more than 0.1 s
        QVERIFY(Farben.Zeiten_ms[3] >= 200);
        QCOMPARE(Etikett.Werte, QStringList{"10"});  // the bet label keeps its number
    }

    void unbekannterBlinkcodeAendertNichts() {
        for (Blinkcode Code : {Blinkcode{0}, Blinkcode{36}}) {
            QElapsedTimer Dauer;
            Dauer.start();
            Brett().Feld_blinken(Code);
            QVERIFY2(Dauer.elapsed() < 200, qPrintable(QString::number(Dauer.elapsed())));  // a flash takes more
        }
        for (const Felddaten& d : Felder)
            QCOMPARE(Brett().Feldknopf(d.feld)->Farbe(), QApplication::palette().color(QPalette::Button));
    }

    void titelBlinktDreimal() {
        Verlauf<QString> Texte([&] { return B->Text("lbl_oben"); });
        Brett().Titel_blinken();
        Texte.Probe();
        QCOMPARE(Texte.Werte, (QStringList{"Machen Sie Ihr Spiel!", "Tarvel", "", "Tarvel", "", "Tarvel", ""}));
        QVERIFY(Texte.Zeiten_ms[2] >= 100);
        QVERIFY(Texte.Zeiten_ms[6] >= 500);
    }

    void gagBlitztAuchVerschachtelt() {
        // A second click while the button flashes starts a second flash inside the first: red
        // again for its own full 0.1 s, though the first one's red time ends meanwhile.
        Verlauf<QColor> Farben([&] { return Gag()->Farbe(); });
        int Tiefste = 0;
        Verlauf<int> Tiefe([&] { return Tiefste = std::max(Tiefste, Brett().Gag_Tiefe()); });
        qint64 Zweiter_Klick_ms = -1;
        Nach(30, [&] {
            Zweiter_Klick_ms = Farben.Uhr.elapsed();
            Gag()->click();
        });
        Gag()->click();
        Farben.Probe();
        QCOMPARE(Tiefste, 2);
        QCOMPARE(Farben.Werte.mid(0, 3), (QList<QColor>{layout::Gag_Farbe, layout::Rot, layout::Gelb}));
        QVERIFY2(Farben.Zeiten_ms[2] >= Zweiter_Klick_ms + 100,
                 qPrintable(QStringLiteral("yellow at %1 ms, second click at %2 ms").arg(Farben.Zeiten_ms[2]).arg(Zweiter_Klick_ms)));
        QCOMPARE(Farben.Werte.last(), layout::Gag_Farbe);
        QCOMPARE(Farbe_bei(Gag()), layout::Gag_Farbe);
    }

    void gagUeberstehtEinenKlickSturm() {
        // Thousands of clicks and Space presses queued at once: each one is dispatched from
        // inside the flash before it, so without a bound every one would nest a wait deeper.
        Gag()->setFocus();
        const QPointF Mitte = QRectF(Gag()->rect()).center();
        for (int i = 0; i < 3000; ++i) {
            for (QEvent::Type Art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    Gag(), new QMouseEvent(Art, Mitte, Gag()->mapToGlobal(Mitte), Qt::LeftButton,
                                           Art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                           Qt::NoModifier));
            for (QEvent::Type Art : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(Gag(), new QKeyEvent(Art, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        }
        int Tiefste = 0;
        Verlauf<int> Tiefe([&] { return Tiefste = std::max(Tiefste, Brett().Gag_Tiefe()); });
        QTRY_VERIFY_WITH_TIMEOUT(Tiefste > 1 && Brett().Gag_Tiefe() == 0, 10000);
        QCOMPARE(Tiefste, frm_Tarvel::Gag_Hoechste_Tiefe);
        QCOMPARE(Gag()->Farbe(), layout::Gag_Farbe);
        QCOMPARE(Farbe_bei(Gag()), layout::Gag_Farbe);
    }

    void eingabenWaehrendDesZugsWerdenIgnoriert() {
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        Nach(60, [&] {
            QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
            QTest::mouseClick(Brett().Feldknopf(Drei), Qt::RightButton);
            B->Element<QPushButton>("cmd_loesch")->click();
            B->Element<QPushButton>("cmd_Würfeln")->click();
        });
        B->Naechster_Wurf(Wurf{{1, 1, 2}});  // "= 3" wins 100 on 10
        B->Element<QPushButton>("cmd_Würfeln")->click();
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "10");
        QCOMPARE(B->Text("txt_Einsatz"), "10");
        QCOMPARE(B->Text("txt_Gewinn"), "100");
        QCOMPARE(B->Text("txt_Kredit"), "50090");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "1");
        // After the turn the rules take input again.
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "20");
    }

    void neuWaehrendDesZugsFolgtDemZug() {
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        QString Einsatz_waehrend;
        Nach(60, [&] {
            Brett().findChild<QAction*>("mnu_neu")->trigger();
            Brett().findChild<QAction*>("mnu_neu")->trigger();
            Einsatz_waehrend = B->Text("txt_Einsatz");
        });
        B->Naechster_Wurf(Wurf{{1, 1, 2}});  // "= 3" wins: the turn shows its win and a turn number
        B->Element<QPushButton>("cmd_Würfeln")->click();
        QCOMPARE(Einsatz_waehrend, "10");  // the turn went on with its own game
        // Then the new game: table cleared, start credit, no turn number; the throw stays.
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "");
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(B->Text("txt_Gewinn"), "0");
        QCOMPARE(B->Text("txt_Kredit"), "50000");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "");
        QCOMPARE(B->Text("lbl_w3"), "2");
        QCOMPARE(B->Text("lbl_oben"), "Machen Sie Ihr Spiel!");
    }

    void schliessenWaehrendDesBlitzens() {
        for (const Felddaten& d : Felder) QTest::mouseClick(Brett().Feldknopf(d.feld), Qt::LeftButton);
        B->Naechster_Wurf(Wurf{{1, 1, 2}});  // six winners: 1.2 s of flashing, then the title
        Nach(100, [&] { Brett().close(); });
        QElapsedTimer Dauer;
        Dauer.start();
        B->Element<QPushButton>("cmd_Würfeln")->click();
        // The turn ran on without pausing: well short of its six flashes alone.
        QVERIFY2(Dauer.elapsed() < 1200, qPrintable(QString::number(Dauer.elapsed())));
        QVERIFY(!Brett().isVisible());
        QVERIFY(Brett().Uhr().Angehalten());
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::AnimationTest)
#include "animation_test.moc"
