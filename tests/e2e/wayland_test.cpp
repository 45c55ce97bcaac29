// The game as a native Wayland client, under the headless compositor of scripts/with-wayland.sh:
// - the program itself maps its window with the board's 750 x 487 pixels under the menu bar, and
//   every pixel of both is what the board draws offscreen, where the board's pixel tests hold it
//   against the layout; a title bar and a border surround them;
// - it tells the compositor that its size is fixed (minimum = maximum: the board and menu bar,
//   with the title bar and border around them where Qt counts those in), and the title bar that
//   Qt draws has a close box (and also maximise and minimise boxes, which Qt's own title bar
//   draws on every window);
// - maximising does not change its size, and "Beenden" (the menu "Datei", B) ends it with status
//   0, played from inside by wayland_spiel, since the compositor has no keyboard. Under weston,
//   maximising a window of fixed size ends Qt 6.4 and 6.8 (an expected failure there).
// This program draws its reference offscreen; the games it starts run on the compositor.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QTest>

#include "board/brettlayout.h"
#include "board/frm_tarvel.h"
#include "common/schriften.h"
#include "common/twips.h"
#include "tests/e2e/fensterbild.h"

using namespace tarvel;
using namespace tarvel::fensterbild;

namespace {

constexpr int Geduld_ms = 60'000;  // loose: what takes a second here can take far longer on a busy machine

QProcessEnvironment Spielumgebung() {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return e;
}

// A picture of the whole compositor output, or a null image when weston-screenshooter fails.
QImage Bildschirmfoto() {
    QTemporaryDir Ordner;
    QProcess Fotograf;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_PICTURES_DIR"), Ordner.path());  // where it writes, else the working folder
    Fotograf.setProcessEnvironment(e);
    Fotograf.setWorkingDirectory(Ordner.path());
    Fotograf.start(QStringLiteral("weston-screenshooter"), {});
    if (!Fotograf.waitForFinished(Geduld_ms) || Fotograf.exitCode() != 0) {
        qWarning("weston-screenshooter: %s", Fotograf.readAllStandardError().constData());
        return {};
    }
    const QStringList Bilder = QDir(Ordner.path()).entryList({QStringLiteral("wayland-screenshot-*.png")});
    return Bilder.size() == 1 ? QImage(Ordner.filePath(Bilder.first())).convertToFormat(QImage::Format_RGB32)
                              : QImage();
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void fensterWieOffscreen() {
        // The reference: the window's client area as the board shows it offscreen (the prompt
        // and the emblem come with the first showing).
        Schriften_einrichten();
        frm_Tarvel Vorbild;
        Vorbild.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Vorbild));
        const QImage Soll = Vorbild.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Soll.width(), Brettgroesse.width());
        const int Menue = Soll.height() - Brettgroesse.height();
        QVERIFY2(Menue > 0, "no room for the menu bar");

        QProcess Spiel;
        QProcessEnvironment e = Spielumgebung();
        e.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));  // the requests, on stderr
        Spiel.setProcessEnvironment(e);
        Spiel.start(QStringLiteral(TARVEL_PROGRAMM), {});
        QVERIFY2(Spiel.waitForStarted(), qPrintable(Spiel.errorString()));
        const auto Ende = qScopeGuard([&] {
            Spiel.terminate();
            if (!Spiel.waitForFinished(Geduld_ms)) Spiel.kill();
            Spiel.waitForFinished();
        });

        // Until the window is on the screen and fully drawn.
        const Schirm b = Brett_abwarten(Soll, Bildschirmfoto, [&] { return Spiel.state() == QProcess::Running; },
                                        Geduld_ms);
        QVERIFY2(!b.Bild.isNull(), "weston-screenshooter took no picture");
        QVERIFY2(Spiel.state() == QProcess::Running, "the game ended before its window appeared");
        if (!b.Brett_gezeigt()) {
            b.Bild.save(QDir::temp().filePath(QStringLiteral("tarvel-wayland.png")));
            Soll.save(QDir::temp().filePath(QStringLiteral("tarvel-wayland-soll.png")));
            QFAIL(qPrintable(b.Befund() + QStringLiteral(" (screenshot and reference in the temporary folder: "
                                                         "tarvel-wayland*.png)")));
        }
        const QImage& Bild = b.Bild;
        const QRect Innen(*b.Ort, Soll.size());
        qInfo("client area %d x %d at (%d, %d), menu bar %d px", Innen.width(), Innen.height(), Innen.x(), Innen.y(),
              Menue);

        // Known colours on the screen itself, in the board's twips: the background and each area.
        const QPoint Brett = Innen.topLeft() + QPoint(0, Menue);
        QCOMPARE(QColor(Bild.pixel(Brett + QPoint(2, 2))), layout::Hintergrund);
        for (const layout::Form& f : layout::Formen)
            QCOMPARE(QColor(Bild.pixel(Brett + QPoint(Px(f.Links) + 2, Px(f.Oben) + 2))), f.Fuellung);

        // The decoration: a title bar above the menu bar and a border round the rest, in one colour.
        const Rahmen r = Rahmen_messen(Bild, Innen);
        QVERIFY2(r.Titel >= 20, qPrintable(QStringLiteral("a title bar of %1 px").arg(r.Titel)));
        qInfo("border %d, %d, %d px (left, right, bottom)", r.Links, r.Rechts, r.Unten);
        QVERIFY(r.Links > 0 && r.Rechts > 0 && r.Unten > 0);
        const auto Knoepfe = Knoepfe_in_Titelleiste(Bild, r.Titelleiste(Innen), r.Farbe).size();
        qInfo("title bar %d px with %d boxes", r.Titel, int(Knoepfe));
        // The close box at least: Qt's default title bar also draws maximise and minimise boxes
        // on every window (adwaita is asked for only in a GNOME session, see titelleiste.h).
        QVERIFY2(Knoepfe >= 1, "no close box in the title bar");

        // What the compositor was told: the title, the desktop id, and a size it cannot change.
        Spiel.terminate();
        QVERIFY(Spiel.waitForFinished(Geduld_ms));
        const QString Protokoll = QString::fromLocal8Bit(Spiel.readAllStandardError());
        QVERIFY2(Protokoll.contains(Anfrage_an_Fenster(QStringLiteral("set_title"), QStringLiteral(R"("Tarvel")"))),
                 qPrintable(Protokoll.left(4000)));
        QVERIFY(Protokoll.contains(Anfrage_an_Fenster(QStringLiteral("set_app_id"), QStringLiteral(R"("de\.tarvel\.Tarvel")"))));
        // Fixed: the same minimum and maximum, which is the board with its menu bar, counted with
        // the title bar and border around it where Qt counts those in (from Qt 6.8 on).
        const QSize Kleinste = Letzte_Groesse(Protokoll, QStringLiteral("set_min_size"));
        QCOMPARE(Letzte_Groesse(Protokoll, QStringLiteral("set_max_size")), Kleinste);
        const QSize Mit_Rahmen = Soll.size() + QSize(r.Links + r.Rechts, r.Titel + r.Unten);
        qInfo("fixed size %d x %d: board and menu bar %d x %d, with the decoration %d x %d", Kleinste.width(),
              Kleinste.height(), Soll.width(), Soll.height(), Mit_Rahmen.width(), Mit_Rahmen.height());
        QVERIFY2(Kleinste == Soll.size() || Kleinste == Mit_Rahmen, "the fixed size is neither the board's nor the window's");
    }

    void beendenEndetMitStatusNull_data() {
        QTest::addColumn<bool>("Maximiert");
        QTest::addRow("gleich") << false;
        QTest::addRow("nach Maximieren") << true;
    }

    void beendenEndetMitStatusNull() {
        QFETCH(bool, Maximiert);
        QProcess Spiel;
        Spiel.setProcessEnvironment(Spielumgebung());
        Spiel.start(QStringLiteral(WAYLAND_SPIEL), Maximiert ? QStringList{QStringLiteral("maximieren")} : QStringList{});
        QVERIFY2(Spiel.waitForStarted(), qPrintable(Spiel.errorString()));
        const bool Geendet = Spiel.waitForFinished(Geduld_ms);
        if (!Geendet) Spiel.kill();
        Spiel.waitForFinished();
        const QString Ausgabe = QString::fromLocal8Bit(Spiel.readAllStandardOutput());
        const QString Fehler = QString::fromLocal8Bit(Spiel.readAllStandardError());
        qInfo("%s", qPrintable(Ausgabe.trimmed()));
        QVERIFY2(Geendet, qPrintable("the game did not end\n" + Fehler));
        if (Maximiert) {
            // Known of Qt 6.4 and 6.8; a Qt that fixes it passes.
            if (QLibraryInfo::version() < QVersionNumber(6, 9))
                QEXPECT_FAIL("", "Qt up to 6.8 asks to maximise a window of fixed size and keeps its size, which "
                                 "weston answers by closing the connection", Abort);
            QVERIFY2(!Fehler.contains(QLatin1String("does not match the configured maximized state")), qPrintable(Fehler));
        }
        QCOMPARE(Spiel.exitStatus(), QProcess::NormalExit);
        QVERIFY2(Spiel.exitCode() == 0, qPrintable(QStringLiteral("status %1\n%2").arg(Spiel.exitCode()).arg(Fehler)));
    }
};

int main(int argc, char* argv[]) {
    // The games it starts get the compositor (Spielumgebung); this program itself stays offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    WaylandTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "wayland_test.moc"
