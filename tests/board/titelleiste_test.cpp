// The title bar the game asks Qt for on Wayland: adwaita only where it can show GNOME's boxes.
#include <QTest>

#include "common/titelleiste.h"

using namespace tarvel;

class TitelleisteTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a Qt version, the desktop string, whether the adwaita plugin is present, and
    // the expected choice, where an empty array means no choice; only the two GNOME rows on Qt 6.8
    // or later with the plugin expect adwaita.
    void waehltNachQtUndDesktop_data() {
        QTest::addColumn<QVersionNumber>("Qt_Version");
        QTest::addColumn<QByteArray>("Desktop");
        QTest::addColumn<bool>("Adwaita_da");
        QTest::addColumn<QByteArray>("Wahl");
        const QVersionNumber Qt64(6, 4, 2), Qt68(6, 8, 2), Qt69(6, 9, 0);
        QTest::addRow("Qt 6.4 has no adwaita") << Qt64 << QByteArray("GNOME") << true << QByteArray();
        QTest::addRow("GNOME on Qt 6.8") << Qt68 << QByteArray("GNOME") << true << QByteArray("adwaita");
        // GNOME as one entry of a colon-separated desktop list is enough.
        QTest::addRow("Ubuntu's GNOME") << Qt69 << QByteArray("ubuntu:GNOME") << true << QByteArray("adwaita");
        QTest::addRow("GNOME, plugin missing") << Qt68 << QByteArray("GNOME") << false << QByteArray();
        QTest::addRow("weston: no GNOME settings") << Qt68 << QByteArray() << true << QByteArray();
        QTest::addRow("KDE draws its own") << Qt68 << QByteArray("KDE") << true << QByteArray();
        // A longer name that merely begins with GNOME must not count, so the match is on whole
        // entries.
        QTest::addRow("not a part of a name") << Qt68 << QByteArray("GNOME-Flashback-ish") << true << QByteArray();
    }
    void waehltNachQtUndDesktop() {
        QFETCH(QVersionNumber, Qt_Version);
        QFETCH(QByteArray, Desktop);
        QFETCH(bool, Adwaita_da);
        QFETCH(QByteArray, Wahl);
        QCOMPARE(Titelleiste_fuer(Qt_Version, Desktop, Adwaita_da), Wahl);
    }

    // qputenv changes the process environment, so both variables stay set for the rest of the run.
    void wahlDesNutzersBleibt() {
        qputenv("QT_WAYLAND_DECORATION", "bradient");
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        Titelleiste_waehlen();
        QCOMPARE(qgetenv("QT_WAYLAND_DECORATION"), QByteArray("bradient"));
    }
};

// No application object is created, so the functions under test must work without one.
QTEST_APPLESS_MAIN(TitelleisteTest)
#include "titelleiste_test.moc"
