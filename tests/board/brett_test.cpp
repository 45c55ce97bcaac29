// The board window: what the player sees first, chips, turns, messages, focus and menu.
#include <QAction>
#include <QExposeEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "brett_fixture.h"
#include "board/brettlayout.h"

namespace tarvel::test {

namespace {
const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const Feld Drei{Feldgruppe::G2W_10, 1};  // "= 3"
const Feld Sechs{Feldgruppe::MQ_1, 6};   // "6"

QColor Knopfflaeche() { return QApplication::palette().color(QPalette::Button); }

// The shown window of that name, or nullptr.
QWidget* Offenes_Fenster(const QString& Name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == Name && w->isVisible()) return w;
    return nullptr;
}

// Every device pixel of a coloured button's face, inside the bevel and clear of the caption:
// those off the focus frame's line must all be `Farbe`; on that line, the frame's dots differ.
struct Flaeche {
    int Falsch = 0;         // face pixels off the frame line in another colour
    QString Erstes_falsch;  // where and which, for the failure message
    int Punkte = 0;         // pixels on the frame line not in `Farbe`
    int Linie = 0;          // pixels on the frame line
};

Flaeche Flaeche_lesen(Farbknopf* k, const QColor& Farbe) {
    const QImage Bild = k->grab().toImage();
    const qreal s = Bild.devicePixelRatio();
    const QRect Innen = k->rect().adjusted(2, 2, -2, -2);
    const QRect Rahmen = k->Fokusrahmen();
    const QRect Schrift = k->text().isEmpty()
        ? QRect()
        : k->fontMetrics().boundingRect(k->rect(), Qt::AlignCenter, k->text()).adjusted(-1, -1, 1, 1);
    Flaeche f;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) {
            const QPoint l(static_cast<int>(std::floor(x / s)), static_cast<int>(std::floor(y / s)));
            if (!Innen.contains(l) || Schrift.contains(l)) continue;
            const bool Anders = Bild.pixel(x, y) != Farbe.rgb();
            if (Rahmen.contains(l) && !Rahmen.adjusted(1, 1, -1, -1).contains(l)) {
                ++f.Linie;
                f.Punkte += Anders;
            } else if (Anders && f.Falsch++ == 0) {
                f.Erstes_falsch = QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Bild.pixelColor(x, y).name());
            }
        }
    return f;
}

void Frei_von_Toenung(const Flaeche& f) {
    QVERIFY2(f.Falsch == 0, qPrintable(QStringLiteral("%1 face pixels off colour, first %2").arg(f.Falsch).arg(f.Erstes_falsch)));
    // Dotted: some of the line, not all of it.
    QVERIFY2(f.Punkte > 0 && f.Punkte < f.Linie, qPrintable(QStringLiteral("%1 of %2").arg(f.Punkte).arg(f.Linie)));
}
}  // namespace

class BrettTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Brett_mit_Wuerfeln> B;
    frm_Tarvel& Brett() { return *B->Brett; }

    void Klick(Feld f, Qt::MouseButton Taste = Qt::LeftButton) {
        QTest::mouseClick(Brett().Feldknopf(f), Taste);
    }
    void Wuerfeln(const Wurf& w) {
        B->Naechster_Wurf(w);
        B->Element<QPushButton>(QStringLiteral("cmd_Würfeln"))->click();
    }

private slots:
    void init() { B = std::make_unique<Brett_mit_Wuerfeln>(); }
    void cleanup() { B.reset(); }

    void ersterZustand() {
        for (const Felddaten& d : Felder) {
            QCOMPARE(Brett().Feldknopf(d.feld)->Farbe(), Knopfflaeche());
            QVERIFY(Brett().Feldetikett(d.feld)->text().isEmpty());
        }
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(B->Text("txt_Gewinn"), "0");
        QCOMPARE(B->Text("txt_Kredit"), "50000");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "");
        for (int r = 1; r <= 7; ++r)
            for (int i = 1; i <= 3; ++i) {
                auto* t = B->Element<QLineEdit>(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i));
                QVERIFY(t);
                QVERIFY(t->text().isEmpty());
                QCOMPARE(Farbe_bei(t), QColor(Qt::white));
            }
        for (const char* l : {"lbl_w1", "lbl_w2", "lbl_w3", "lbl_scala"}) QCOMPARE(B->Text(l), "");
        QCOMPARE(B->Text("lbl_oben"), Aufforderung);
        QCOMPARE(Brett().focusWidget(), Brett().Feldknopf(Drei));
        QCOMPARE(Brett().windowTitle(), "Tarvel");
    }

    void layoutStimmt_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QRect>("Twips");
        QTest::newRow("= 3") << "cmd_2W_10(1)" << QRect(720, 480, 1215, 495);
        QTest::newRow("Etikett = 3") << "lbl_2W_10(1)" << QRect(1920, 720, 255, 255);
        QTest::newRow("44") << "cmd_MQ_2(4)" << QRect(7440, 3240, 495, 495);
        QTest::newRow("Etikett 44") << "lbl_MQ_2(4)" << QRect(7920, 3480, 255, 255);
        QTest::newRow("> 15") << "cmd_3W(3)" << QRect(3840, 3240, 975, 495);
        QTest::newRow("Etikett 789") << "lbl_seq(7)" << QRect(7920, 4560, 255, 255);
        QTest::newRow("Etikett 336") << "lbl_Tinn(3)" << QRect(7920, 5520, 255, 255);
        QTest::newRow("Würfeln") << "cmd_Würfeln" << QRect(8760, 5400, 2295, 735);
        QTest::newRow("Kredit") << "txt_Kredit" << QRect(6240, 6480, 1695, 495);
        QTest::newRow("Verlauf unten rechts") << "Txt_Wurf_7(3)" << QRect(10680, 3720, 255, 285);
    }
    void layoutStimmt() {
        QFETCH(QString, Name);
        QFETCH(QRect, Twips);
        QWidget* w = B->Element(Name);
        QVERIFY2(w, qPrintable(Name));
        QCOMPARE(w->geometry(), Twips_Rechteck(Twips.x(), Twips.y(), Twips.width(), Twips.height()));
    }

    void flaechenHabenIhreFarben() {
        const QImage Bild = Brett().centralWidget()->grab().toImage();
        for (const layout::Form& f : layout::Formen) {
            // A point just inside the area's top left corner, clear of every control.
            const QPoint p(Px(f.Links) + 3, Px(f.Oben) + 3);
            QCOMPARE(Bild.pixelColor(p * Bild.devicePixelRatio()), f.Fuellung);
        }
        QCOMPARE(Bild.pixelColor(2, 2), layout::Hintergrund);
    }

    void etikettLiegtUnterSeinemKnopf() {
        // The label's leftmost pixel column lies under the button's right edge.
        const QImage Bild = Brett().centralWidget()->grab().toImage();
        const QRect Knopf = Brett().Feldknopf(Drei)->geometry();
        const QPoint Rand(Knopf.right(), Knopf.bottom() - 3);
        QVERIFY(Brett().Feldetikett(Drei)->geometry().contains(Rand));
        QVERIFY(Bild.pixelColor(Rand * Bild.devicePixelRatio()) != layout::Formen[1].Fuellung);
    }

    void jetonsMitLinksUndRechts() {
        for (int n = 1; n <= 9; ++n) Klick(Sechs);
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "90");
        QCOMPARE(Farbe_bei(Brett().Feldknopf(Sechs)), layout::Einsatzfarbe);
        QCOMPARE(B->Text("txt_Einsatz"), "90");

        Klick(Sechs);  // the tenth chip is refused
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "90");
        QCOMPARE(B->Text("txt_Einsatz"), "90");

        Klick(Sechs, Qt::MiddleButton);
        QCOMPARE(B->Text("txt_Einsatz"), "90");
        Klick(Sechs, Qt::RightButton);
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "80");
        QCOMPARE(Farbe_bei(Brett().Feldknopf(Sechs)), layout::Einsatzfarbe);
        for (int n = 0; n < 8; ++n) Klick(Sechs, Qt::RightButton);
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "");
        QCOMPARE(Farbe_bei(Brett().Feldknopf(Sechs)), Knopfflaeche());
        QCOMPARE(B->Text("txt_Einsatz"), "0");

        Klick(Drei, Qt::RightButton);  // an empty field
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "");
    }

    void leertasteSetztJeton() {
        Brett().Feldknopf(Drei)->setFocus();
        QTest::keyClick(Brett().Feldknopf(Drei), Qt::Key_Space);
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "10");
    }

    void loeschtastenNehmenEinenJetonAb() {
        Farbknopf* Knopf = Brett().Feldknopf(Sechs);
        for (int n = 0; n < 3; ++n) Klick(Sechs);
        Knopf->setFocus();
        QTest::keyClick(Knopf, Qt::Key_Delete);
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "20");
        QCOMPARE(B->Text("txt_Einsatz"), "20");
        QTest::keyClick(Knopf, Qt::Key_Backspace);
        QTest::keyClick(Knopf, Qt::Key_Delete);
        QCOMPARE(Brett().Feldetikett(Sechs)->text(), "");
        QCOMPARE(Farbe_bei(Knopf), Knopfflaeche());
        QTest::keyClick(Knopf, Qt::Key_Delete);  // an empty field stays as it is
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(Brett().focusWidget(), Knopf);
    }

    // Return and keypad Enter press the focused button as Space does: once per press, also
    // when the key is held.
    void eingabetastenDrueckenKnoepfe_data() {
        QTest::addColumn<QString>("Knopf");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<int>("Umschalter");
        for (const char* k : {"cmd_2W_10(1)", "cmd_Würfeln", "cmd_loesch", "cmd_Gag"}) {
            QTest::addRow("Return on %s", k) << QString::fromUtf8(k) << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("Enter on %s", k) << QString::fromUtf8(k) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void eingabetastenDrueckenKnoepfe() {
        QFETCH(QString, Knopf);
        QFETCH(int, Taste);
        QFETCH(int, Umschalter);
        auto* k = B->Element<QPushButton>(Knopf);
        QVERIFY(k);
        B->Naechster_Wurf(Wurf{{9, 9, 8}});
        k->setFocus();
        QSignalSpy Klicks(k, &QAbstractButton::clicked);
        const auto m = Qt::KeyboardModifiers(Umschalter);
        QTest::simulateEvent(k, true, Taste, m, QString(), false);
        QVERIFY(k->isDown());  // down while the key is, as with Space
        for (int n = 0; n < 3; ++n) QTest::simulateEvent(k, true, Taste, m, QString(), true);
        QTest::simulateEvent(k, false, Taste, m, QString(), false);
        QCOMPARE(Klicks.count(), 1);
        QVERIFY(!k->isDown());
        if (Knopf == "cmd_2W_10(1)") QCOMPARE(Brett().Feldetikett(Drei)->text(), "10");
        if (Knopf == "cmd_Würfeln") QCOMPARE(B->Text("txt_Spiel_Nr"), "1");
    }

    // Alt+W rolls wherever the focus is on the board, also in a text box, where W is a letter.
    void altWWuerfeltVonUeberall_data() {
        QTest::addColumn<QString>("Fokus");
        QTest::newRow("text box") << "txt_Einsatz";
        QTest::newRow("joke button") << "cmd_Gag";
        QTest::newRow("field") << "cmd_MQ_1(5)";
    }
    void altWWuerfeltVonUeberall() {
        QFETCH(QString, Fokus);
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        Klick(Drei);
        QWidget* w = B->Element(Fokus);
        w->setFocus();
        B->Naechster_Wurf(Wurf{{9, 9, 8}});
        QTest::keyClick(w, Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(B->Text("txt_Spiel_Nr"), "1");
        QCOMPARE(B->Text("txt_Einsatz"), "10");  // nothing typed
        QCOMPARE(B->Element<QPushButton>("cmd_Würfeln")->text(), "Würfeln");  // no access key shown
    }

    void altWWaehrendDesZugsWirdIgnoriert() {
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        Klick(Drei);
        auto* Wuerfeln_ = B->Element<QPushButton>("cmd_Würfeln");
        QSignalSpy Klicks(Wuerfeln_, &QAbstractButton::clicked);
        QTimer::singleShot(0, &Brett(), [this] { QTest::keyClick(Brett().Feldknopf(Drei), Qt::Key_W, Qt::AltModifier); });
        Wuerfeln(Wurf{{9, 9, 8}});
        QTRY_COMPARE(Klicks.count(), 2);
        QCOMPARE(B->Text("txt_Spiel_Nr"), "1");
        QCOMPARE(B->Text("txt_Kredit"), "49990");
    }

    // On a field, the arrows follow the rows and columns of its area, Home and End go to the
    // area's first and last field, and at an area's edge the focus stays.
    void pfeileGehenDurchDenBereich_data() {
        QTest::addColumn<QString>("Von");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<QString>("Nach");
        // The square of values: 6 7 2 / 1 5 9 / 8 3 4; the sequences and the Tinns in a row, the
        // sums of three in a column.
        const struct {
            const char *Von, *Nach;
            Qt::Key Taste;
        } Zuege[] = {
            {"cmd_MQ_1(5)", "cmd_MQ_1(1)", Qt::Key_Left},  {"cmd_MQ_1(5)", "cmd_MQ_1(9)", Qt::Key_Right},
            {"cmd_MQ_1(5)", "cmd_MQ_1(7)", Qt::Key_Up},    {"cmd_MQ_1(5)", "cmd_MQ_1(3)", Qt::Key_Down},
            {"cmd_MQ_1(5)", "cmd_MQ_1(6)", Qt::Key_Home},  {"cmd_MQ_1(5)", "cmd_MQ_1(4)", Qt::Key_End},
            {"cmd_MQ_1(6)", "cmd_MQ_1(6)", Qt::Key_Left},  {"cmd_MQ_1(6)", "cmd_MQ_1(6)", Qt::Key_Up},
            {"cmd_MQ_2(8)", "cmd_MQ_2(3)", Qt::Key_Right}, {"cmd_2W_10(1)", "cmd_2W_10(2)", Qt::Key_Right},
            {"cmd_2W_10(2)", "cmd_2W_10(2)", Qt::Key_Right}, {"cmd_3W(1)", "cmd_3W(2)", Qt::Key_Down},
            {"cmd_3W(2)", "cmd_3W(2)", Qt::Key_Left},      {"cmd_Seq(4)", "cmd_Seq(3)", Qt::Key_Left},
            {"cmd_Seq(1)", "cmd_Seq(7)", Qt::Key_End},     {"cmd_Tinn(3)", "cmd_Tinn(3)", Qt::Key_Down},
        };
        for (const auto& z : Zuege)
            QTest::addRow("%s %s", z.Von, QKeySequence(z.Taste).toString().toUtf8().constData())
                << QString::fromUtf8(z.Von) << int(z.Taste) << QString::fromUtf8(z.Nach);
    }
    void pfeileGehenDurchDenBereich() {
        QFETCH(QString, Von);
        QFETCH(int, Taste);
        QFETCH(QString, Nach);
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        QWidget* w = B->Element(Von);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(Taste));
        QCOMPARE(QApplication::focusWidget(), B->Element(Nach));
    }

    // The menu bar's commands run from their Alt keys with the focus anywhere on the board: as
    // the key reaches the control with the focus (after a screen reader has seen it), not when
    // Qt first asks whether the key is a shortcut, which the board takes away from the menu bar.
    void befehlstasteOeffnetIhrFenster_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Taste");
        QTest::addColumn<QString>("Fokus");
        QTest::newRow("Alt+R") << "frm_Regeln" << int(Qt::Key_R) << "cmd_Würfeln";
        QTest::newRow("Alt+V") << "frm_vsw" << int(Qt::Key_V) << "txt_Einsatz";
        QTest::newRow("Alt+E") << "frm_Erwart" << int(Qt::Key_E) << "cmd_Würfeln";
        QTest::newRow("Alt+T") << "frm_Werbung" << int(Qt::Key_T) << "txt_Spiel_Nr";
    }
    void befehlstasteOeffnetIhrFenster() {
        QFETCH(QString, Name);
        QFETCH(int, Taste);
        QFETCH(QString, Fokus);
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        QWidget* w = B->Element(Fokus);
        w->setFocus();
        QKeyEvent Frage(QEvent::ShortcutOverride, Taste, Qt::AltModifier, QString(QChar(Taste).toLower()));
        QApplication::sendEvent(w, &Frage);
        QVERIFY(Frage.isAccepted());
        QVERIFY(!Offenes_Fenster(Name));
        QTest::keyClick(w, Qt::Key(Taste), Qt::AltModifier);
        QWidget* Fenster = Offenes_Fenster(Name);
        QVERIFY(Fenster);
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
        Fenster->close();
    }

    // Escape closes an information window as its close box does, and the board has the focus again.
    void escapeSchliesstInfofenster_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Befehl");
        QTest::newRow("frm_Regeln") << "frm_Regeln" << "mnu_Regeln";
        QTest::newRow("frm_vsw") << "frm_vsw" << "mnu_vsw";
        QTest::newRow("frm_Erwart") << "frm_Erwart" << "mnu_Erwart";
        QTest::newRow("frm_Werbung") << "frm_Werbung" << "mnu_Tarvel";
    }
    void escapeSchliesstInfofenster() {
        QFETCH(QString, Name);
        QFETCH(QString, Befehl);
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        Brett().findChild<QAction*>(Befehl)->trigger();
        QPointer<QWidget> Fenster = Offenes_Fenster(Name);
        QVERIFY(Fenster);
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
        // To the control with the focus, as the keyboard sends it: the rules' box drops keys.
        QWidget* Ziel = Fenster->focusWidget() ? Fenster->focusWidget() : Fenster.data();
        QTest::keyClick(Ziel, Qt::Key_Escape);
        QTRY_VERIFY(Fenster.isNull());
        QTRY_VERIFY(Brett().isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Brett().Feldknopf(Drei));
    }

    void fokusrahmenLaesstDieFarbe() {
        // Without keyboard use, no frame: the face is one colour throughout.
        Klick(Drei);
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        Brett().Feldknopf(Drei)->setFocus();
        const Flaeche Mausspiel = Flaeche_lesen(Brett().Feldknopf(Drei), layout::Einsatzfarbe);
        QCOMPARE(Mausspiel.Falsch, 0);
        QCOMPARE(Mausspiel.Punkte, 0);

        // Tabbed to: a dotted frame, and every other face pixel still the bet colour.
        const Feld Siebzehn{Feldgruppe::G2W_10, 2};
        Klick(Siebzehn);
        Brett().Feldknopf(Drei)->setFocus();
        QTest::keyClick(Brett().Feldknopf(Drei), Qt::Key_Tab);
        QCOMPARE(Brett().focusWidget(), Brett().Feldknopf(Siebzehn));
        Frei_von_Toenung(Flaeche_lesen(Brett().Feldknopf(Siebzehn), layout::Einsatzfarbe));
    }

    void gagBlitztMitFokusInReinemRot() {
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        QTest::keyClick(Brett().Feldknopf(Drei), Qt::Key_Tab);  // the player uses the keyboard
        Klick(Drei);
        Wuerfeln(Wurf{{9, 9, 8}});
        auto* Gag = B->Element<Farbknopf>("cmd_Gag");
        QVERIFY(Gag->hasFocus());
        Frei_von_Toenung(Flaeche_lesen(Gag, layout::Gag_Farbe));

        // Read at the first dispatch inside the flash's wait, which is still in its red phase.
        Flaeche Im_Rot;
        QTimer::singleShot(0, Gag, [&] {
            QCOMPARE(Gag->Farbe(), layout::Rot);
            Im_Rot = Flaeche_lesen(Gag, layout::Rot);
        });
        QTest::keyClick(Gag, Qt::Key_Space);  // the flash runs its waits inside this press
        QCOMPARE(Gag->Farbe(), layout::Gag_Farbe);
        Frei_von_Toenung(Im_Rot);
    }

    void tooltips() {
        QCOMPARE(Brett().Feldknopf({Feldgruppe::G2W_10, 2})->toolTip(), "Summe zweier Würfel = 17: Gewinn = 10 * Einsatz");
        QCOMPARE(Brett().Feldknopf({Feldgruppe::Seq, 1})->toolTip(), "Straße(123): Gewinn = 100 * Einsatz");
        QCOMPARE(Brett().Feldknopf({Feldgruppe::Tinn, 3})->toolTip(), "336er Tinn: Gewinn = 200 * Einsatz");
        QCOMPARE(B->Element("cmd_Gag")->toolTip(), "haha");
    }

    void tabFolge() {
        QStringList Erwartet;
        for (const Felddaten& d : Felder) Erwartet << Brett().Feldknopf(d.feld)->objectName();
        Erwartet << "cmd_Würfeln" << "txt_Einsatz" << "txt_Gewinn" << "txt_Kredit" << "cmd_loesch";
        for (int r = 7; r >= 1; --r)
            for (int i = 1; i <= 3; ++i) Erwartet << QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i);
        Erwartet << "txt_Spiel_Nr" << Brett().Feldknopf(Drei)->objectName();  // and round again

        QWidget* w = Brett().Feldknopf(Drei);
        QStringList Gefunden{w->objectName()};
        for (int n = 1; n < Erwartet.size(); ++n) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&Brett()) || w->isWindow());
            Gefunden << w->objectName();
        }
        QCOMPARE(Gefunden, Erwartet);
        QVERIFY(!(B->Element("cmd_Gag")->focusPolicy() & Qt::TabFocus));
    }

    void fokusNachDemZug() {
        Klick(Drei);
        Wuerfeln(Wurf{{9, 9, 8}});  // nothing wins; the game goes on
        QCOMPARE(Brett().focusWidget(), B->Element("cmd_Gag"));
        QCOMPARE(B->Text("txt_Spiel_Nr"), "1");

        Brett().Feldknopf(Drei)->setFocus();
        Brett().Spiel().Werte_fuer_Test().Kredit = 0;  // stake 10 above a credit of 0: refused
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(B->Text("lbl_oben"), "Einsatz zu hoch");
        QCOMPARE(Brett().focusWidget(), Brett().Feldknopf(Drei));
    }

    void verlorenesSpiel() {
        Brett().Spiel().Werte_fuer_Test().Kredit = 10;
        Klick(Drei);
        Brett().Feldknopf(Drei)->setFocus();
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(B->Text("txt_Kredit"), "0");
        QCOMPARE(B->Text("lbl_oben"), "Sie haben alles verspielt!");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "");
        QCOMPARE(Brett().focusWidget(), Brett().Feldknopf(Drei));

        // Shown anew (uncovered), the board puts the prompt back.
        QExposeEvent Freigelegt(QRegion(Brett().rect()));
        QCoreApplication::sendEvent(Brett().windowHandle(), &Freigelegt);
        QCOMPARE(B->Text("lbl_oben"), Aufforderung);
    }

    void freieFlaecheVerbirgtInfofenster() {
        Brett().Regeln_zeigen();
        Brett().Werbung_zeigen();
        auto Sichtbar = [] {
            QStringList Namen;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() != "frm_Tarvel" && w->objectName().startsWith("frm_"))
                    Namen << w->objectName();
            Namen.sort();
            return Namen;
        };
        QCOMPARE(Sichtbar(), (QStringList{"frm_Regeln", "frm_Werbung"}));

        QWidget* Flaeche = Brett().centralWidget();
        // A label, a right press on a field button and a die label are not the free surface.
        QTest::mouseClick(Flaeche, Qt::LeftButton, {}, B->Element("lbl_oben")->geometry().center());
        QTest::mouseClick(Flaeche, Qt::LeftButton, {}, Brett().Feldetikett(Drei)->geometry().center());
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::RightButton);
        QCOMPARE(Sichtbar(), (QStringList{"frm_Regeln", "frm_Werbung"}));

        // A coloured area of the board is.
        QTest::mouseClick(Flaeche, Qt::LeftButton, {}, QPoint(Px(4000), Px(6100)));
        QCOMPARE(Sichtbar(), QStringList{});
        Brett().Regeln_zeigen();  // hidden, not destroyed: shown again as it was
        QCOMPARE(Sichtbar(), QStringList{"frm_Regeln"});
    }

    void bankGesprengt() {
        Brett().Spiel().Werte_fuer_Test().Kredit = 1000000;
        Klick({Feldgruppe::G3W, 3});  // "> 15" pays 20 on a bet of 10: one chip above the limit
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(B->Text("lbl_oben"), "Sie haben die Bank gesprengt!!!");
        QCOMPARE(B->Text("txt_Kredit"), "50000");
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(B->Text("txt_Gewinn"), "0");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "");
        QCOMPARE(B->Text("lbl_w1"), "9");  // the last throw's values stay
    }

    void wuerfelUndDiagrammUeberstehenDasNeuzeichnen() {
        Wuerfeln(Wurf{{5, 9, 6}});
        const QImage Vorher = Brett().centralWidget()->grab().toImage();
        // The centre pip of the blue five: reference point (8550, 4500) plus (500, 500) twips.
        const QPoint Mittelauge = QPoint(Px(9050), Px(5000)) * Vorher.devicePixelRatio();
        QCOMPARE(Vorher.pixelColor(Mittelauge), QColor(0, 0, 255));

        QExposeEvent Freigelegt(QRegion(Brett().rect()));
        QCoreApplication::sendEvent(Brett().windowHandle(), &Freigelegt);
        Brett().centralWidget()->repaint();
        QCOMPARE(Brett().centralWidget()->grab().toImage(), Vorher);
    }

    void eingetippterKreditWirdUeberschrieben() {
        auto* Kredit = B->Element<QLineEdit>("txt_Kredit");
        QTest::keyClicks(Kredit, "123");
        QVERIFY(Kredit->text() != "50000");
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(Kredit->text(), "50000");
    }

    void neuesSpielMitten() {
        Klick(Drei);
        Wuerfeln(Wurf{{1, 1, 2}});
        QCOMPARE(B->Text("txt_Spiel_Nr"), "1");
        Brett().findChild<QAction*>("mnu_neu")->trigger();
        QCOMPARE(Brett().Feldetikett(Drei)->text(), "");
        QCOMPARE(Brett().Feldknopf(Drei)->Farbe(), Knopfflaeche());
        QCOMPARE(B->Text("txt_Einsatz"), "0");
        QCOMPARE(B->Text("txt_Gewinn"), "0");
        QCOMPARE(B->Text("txt_Kredit"), "50000");
        QCOMPARE(B->Text("txt_Spiel_Nr"), "");
        QCOMPARE(B->Text("lbl_w1"), "1");
        QCOMPARE(B->Text("lbl_w3"), "2");
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::BrettTest)
#include "brett_test.moc"
