// The About window: six labels on green, the fifth orange, the sixth in a label's own colour.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "info/frm_werbung.h"
#include "common/twips.h"
#include "common/schriften.h"

using namespace tarvel;

class WerbungTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frm_Werbung> Fenster;
    QLabel* Label(int i) { return Fenster->findChild<QLabel*>(QStringLiteral("lbl_Werbung(%1)").arg(i)); }

private slots:
    void initTestCase() {
        Schriften_einrichten();
        Fenster = std::make_unique<frm_Werbung>();
    }
    void cleanupTestCase() { Fenster.reset(); }

    void sechsLabels_data() {
        QTest::addColumn<int>("Index");
        QTest::addColumn<int>("Oben");
        QTest::addColumn<int>("Hoehe");
        QTest::addColumn<QColor>("Farbe");
        QTest::addColumn<QString>("Text");
        const QColor Gruen(0, 255, 0);
        QTest::addRow("1") << 1 << 120 << 855 << Gruen
                           << "Tarvel ist ein Glücks-Spiel, ähnlich dem Roulette. Sie setzen auf einige Felder Ihre "
                              "Einsätze, die Bank zieht Ihre Einsätze ein und zahlt Ihre Gewinne aus.";
        QTest::addRow("2") << 2 << 1080 << 495 << Gruen
                           << "Dieses Spiel ist natürlich auch auf einem Spielbrett mit den original Velto'schen "
                              "Würfeln zu spielen.";
        QTest::addRow("3") << 3 << 1680 << 375 << Gruen
                           << "Das Spielbrett wird aus Leder gefertigt, die Größe des Spielbretts ist nach Wunsch.";
        QTest::addRow("4") << 4 << 2160 << 375 << Gruen
                           << "Sollten Sie Interesse daran haben, so kontaktieren Sie mich: ";
        QTest::addRow("5") << 5 << 2640 << 495 << QColor(255, 128, 0) << QString();
        // A label that nothing colours shows the toolkit's window colour, not the green it sits on.
        QTest::addRow("6") << 6 << 3240 << 495 << QApplication::palette().color(QPalette::Window) << QString();
    }
    void sechsLabels() {
        QFETCH(int, Index);
        QFETCH(int, Oben);
        QFETCH(int, Hoehe);
        QFETCH(QColor, Farbe);
        QFETCH(QString, Text);
        QLabel* l = Label(Index);
        QVERIFY(l);
        QCOMPARE(l->geometry(), Twips_Rechteck(240, Oben, 3615, Hoehe));
        if (!Text.isNull()) QCOMPARE(l->text(), Text);
        QVERIFY(l->wordWrap());
        QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY2(l->heightForWidth(l->width()) <= l->height() + 1, "caption runs past the label");
        // The label's bottom right corner is clear of text.
        const QImage Bild = Fenster->grab().toImage();
        QCOMPARE(Bild.pixelColor(l->geometry().bottomRight() - QPoint(1, 1)), Farbe);
    }

    // For the ear: the first label has the focus when the window opens, Tab and the arrows go
    // from label to label, and the window looks the same with the focus on any of them.
    void labelsSindHaltestellen() {
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
        QCOMPARE(QApplication::focusWidget(), Label(1));
        const QImage Vorher = Fenster->grab().toImage();
        for (const auto& [Taste, Ziel] : {std::pair{Qt::Key_Tab, 2}, std::pair{Qt::Key_Down, 3}, std::pair{Qt::Key_Right, 4},
                                          std::pair{Qt::Key_Up, 3}, std::pair{Qt::Key_Left, 2}}) {
            QTest::keyClick(QApplication::focusWidget(), Taste);
            QCOMPARE(QApplication::focusWidget(), Label(Ziel));
        }
        QCOMPARE(Fenster->grab().toImage(), Vorher);
        Fenster->hide();
    }

    void fensterIstGruen() {
        QCOMPARE(Fenster->objectName(), "frm_Werbung");
        QCOMPARE(Fenster->windowTitle(), "Tarvel");
        QCOMPARE(Fenster->size(), QSize(Px(4110), Px(3840)));
        QCOMPARE(Fenster->findChildren<QWidget*>().size(), 6);
        QCOMPARE(Fenster->grab().toImage().pixelColor(2, 2), QColor(0, 255, 0));
    }
};

QTEST_MAIN(WerbungTest)
#include "werbung_test.moc"
