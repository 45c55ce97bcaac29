// A message in the status line of a real X window: tooltips and the board's own menus that
// close over the board leave it standing; a window that uncovers the board brings the prompt back.
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <QWindow>

#include "brett_fixture.h"

namespace tarvel::test {

namespace {
const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const QString Verloren = QStringLiteral("Sie haben alles verspielt!");
const Feld Drei{Feldgruppe::G2W_10, 1};
const Feld Sechs{Feldgruppe::MQ_1, 6};
const Feld Sieben{Feldgruppe::MQ_1, 7};
}  // namespace

class UeberdeckungTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Brett_mit_Wuerfeln> B;
    int Exposes = 0;  // that the board's window received

    frm_Tarvel& Brett() { return *B->Brett; }
    QPoint Auf_dem_Schirm(Feld f) { return Brett().Feldknopf(f)->mapToGlobal(Brett().Feldknopf(f)->rect().center()); }
    QPoint Freie_Flaeche() const { return QPoint(Px(4000), Px(6100)); }  // the board's own area, no control

    // The X server tells the board that a part of it is visible again once a window over it has
    // gone. Wait for that, and a little longer for any expose that follows it, then the status
    // line shows whatever the board made of them.
    void Expose_abwarten(int Vorher) {
        QTRY_VERIFY_WITH_TIMEOUT(Exposes > Vorher, 5000);
        QTest::qWait(200);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose) ++Exposes;
        return false;
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), "xcb"); }

    void init() {
        QCursor::setPos(0, 0);  // away from the board
        B = std::make_unique<Brett_mit_Wuerfeln>();
        Brett().windowHandle()->installEventFilter(this);
        Brett().activateWindow();  // tooltips show in the active window only
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
        // First shown: the prompt.
        QTRY_COMPARE(B->Text("lbl_oben"), Aufforderung);

        // A game lost: the message that the player must be able to read.
        Brett().Spiel().Werte_fuer_Test().Kredit = 10;
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        B->Naechster_Wurf(Wurf{{9, 9, 8}});
        B->Element<QPushButton>("cmd_Würfeln")->click();
        QCOMPARE(B->Text("lbl_oben"), Verloren);
    }
    void cleanup() { B.reset(); }

    void tooltipsLassenDieMeldungStehen() {
        const int Vorher = Exposes;
        // The mouse rests on a field, goes on to the next (the tooltip follows it), then leaves.
        QCursor::setPos(Auf_dem_Schirm(Sechs));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        QCOMPARE(QToolTip::text(), Brett().Feldknopf(Sechs)->toolTip());
        QCursor::setPos(Auf_dem_Schirm(Sieben));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), Brett().Feldknopf(Sieben)->toolTip(), 5000);
        QCursor::setPos(Brett().centralWidget()->mapToGlobal(Freie_Flaeche()));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
        Expose_abwarten(Vorher);
        QCOMPARE(B->Text("lbl_oben"), Verloren);
    }

    void dateiMenueLaesstDieMeldungStehen() {
        auto* Datei = Brett().findChild<QMenu*>("mnu_Datei");
        QMenuBar* Leiste = Brett().menuBar();
        const int Vorher = Exposes;
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->actionGeometry(Datei->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(Datei));
        QTest::keyClick(Datei, Qt::Key_Escape);
        QTRY_VERIFY(!Datei->isVisible());
        Expose_abwarten(Vorher);
        QCOMPARE(B->Text("lbl_oben"), Verloren);
    }

    void infofensterGibtDieAufforderungZurueck() {
        Brett().Regeln_zeigen();
        QWidget* Regeln = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frm_Regeln") Regeln = w;
        QVERIFY(Regeln);
        QVERIFY(QTest::qWaitForWindowExposed(Regeln));
        // Over the status line.
        auto* oben = B->Element<QLabel>("lbl_oben");
        const QPoint Ziel = oben->mapToGlobal(QPoint(-40, -40));
        Regeln->move(Ziel);
        QTRY_COMPARE(Regeln->geometry().topLeft(), Ziel);
        QVERIFY(Regeln->frameGeometry().contains(oben->mapToGlobal(oben->rect().center())));
        QCOMPARE(B->Text("lbl_oben"), Verloren);

        const int Vorher = Exposes;
        QTest::mouseClick(Brett().centralWidget(), Qt::LeftButton, {}, Freie_Flaeche());  // hides it
        QVERIFY(!Regeln->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Exposes > Vorher, 5000);
        QCOMPARE(B->Text("lbl_oben"), Aufforderung);
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::UeberdeckungTest)
#include "ueberdeckung_test.moc"
