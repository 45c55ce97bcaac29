// What the four information windows share: top-level without owner, fixed size, only a close
// box, the layouts' font, and destroyed by that close box or by Escape.
#include <QtTest>
#include <functional>

#include "info/frm_erwart.h"
#include "info/frm_regeln.h"
#include "info/frm_vsw.h"
#include "info/frm_werbung.h"
#include "common/twips.h"
#include "common/schriften.h"

using namespace tarvel;

using Fabrik = std::function<QWidget*()>;
Q_DECLARE_METATYPE(Fabrik)

class InfofensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Schriften_einrichten(); }

    void gemeinsam_data() {
        QTest::addColumn<Fabrik>("Neu");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<int>("Breite");
        QTest::addRow("frm_Regeln") << Fabrik([] { return new frm_Regeln; }) << "Regeln" << 6960;
        QTest::addRow("frm_vsw") << Fabrik([] { return new frm_vsw; }) << "Die Velto'schen Würfel" << 6810;
        QTest::addRow("frm_Erwart") << Fabrik([] { return new frm_Erwart; }) << "Erwartungen" << 7350;
        QTest::addRow("frm_Werbung") << Fabrik([] { return new frm_Werbung; }) << "Tarvel" << 4110;
    }
    void gemeinsam() {
        QFETCH(Fabrik, Neu);
        QFETCH(QString, Titel);
        QFETCH(int, Breite);
        QPointer<QWidget> w = Neu();
        QCOMPARE(w->objectName(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(w->windowTitle(), Titel);
        QVERIFY(w->isWindow());
        QVERIFY(!w->parentWidget());
        const Qt::WindowFlags f = w->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->width(), Px(Breite));
        QCOMPARE(w->font().family(), MS_Sans_Serif);
        QCOMPARE(w->font().pointSizeF(), 8.25);

        // Hidden, it lives on; closed with its box, it is gone.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->hide();
        QTest::qWait(1);
        QVERIFY(w);
        w->show();
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());

        // Escape closes it the same way, also where the control with the focus drops keys.
        w = Neu();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
    }
};

QTEST_MAIN(InfofensterTest)
#include "infofenster_test.moc"
