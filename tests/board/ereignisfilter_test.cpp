// The board's event filter sits in Qt's chain of accessibility update handlers: it hands what it
// lets through to the handler it found or to Qt's bridge, and a handler installed after it (a
// test's, a tool's) stays installed and keeps getting every event.
#include <QAccessible>
#include <QtTest>

#include "board/zugang/zugang.h"

namespace tarvel::test {

namespace {
QList<QAccessible::Event> Gesehen;
QAccessible::UpdateHandler Darunter = nullptr;  // what was installed when the later handler came

void Spaeter(QAccessibleEvent* e) {
    Gesehen << e->type();
    if (Darunter) Darunter(e);
}
}  // namespace

class EreignisfilterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The filter first, with no handler before it: it hands events to Qt's bridge itself.
        Zugang_einrichten();
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    void einSpaeterHandlerBleibtEingerichtet() {
        Darunter = QAccessible::installUpdateHandler(&Spaeter);
        QVERIFY(Darunter);  // the filter
        QWidget Fenster;
        Fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
        Gesehen.clear();

        for (QAccessible::Event Art : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent e(&Fenster, Art);
            QAccessible::updateAccessibility(&e);
        }
        Fenster.setAccessibleName(QStringLiteral("Neu"));

        // Every event passed the later handler, and it is still the one installed.
        QCOMPARE(Gesehen.mid(0, 3),
                 (QList<QAccessible::Event>{QAccessible::NameChanged, QAccessible::DescriptionChanged,
                                            QAccessible::NameChanged}));
        QVERIFY(QAccessible::installUpdateHandler(Darunter) == &Spaeter);
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::EreignisfilterTest)
#include "ereignisfilter_test.moc"
