// The game in GNOME's Wayland session (scripts/with-gnome.sh: GNOME's compositor mutter, headless,
// with GNOME's settings and desktop portal), seen through the compositor's screen cast and played
// through its remote-desktop input (gnome_fern.py), as a user sees and plays it:
// - the window shows the board to the pixel as offscreen, at its fixed size, with the title bar Qt
//   draws there: Qt's default one with minimise, maximise and close box up to Qt 6.7; from Qt 6.8
//   on "adwaita" with the boxes GNOME's settings name, the close box alone by default;
// - every way GNOME offers to maximise (Super+Up, Alt+F10, a double click on the title bar, the
//   maximise box where there is one) leaves the game running and the board unchanged in size;
// - the menu and the four information windows open from their keys, Escape closes them, and the
//   keyboard focus is back on the board (the compositor's keyboard enter, in the protocol log);
// - a field's tooltip appears below the pointer, on the board, and goes when the pointer leaves.
// The game's protocol log (WAYLAND_DEBUG=client) tells what the compositor told the game.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVersionNumber>
#include <optional>

#include "board/frm_tarvel.h"
#include "common/schriften.h"
#include "tests/e2e/fensterbild.h"

using namespace tarvel;
using namespace tarvel::fensterbild;

namespace {

constexpr int Geduld_ms = 60'000;  // loose: what takes a second here can take far longer on a busy machine

// gnome_fern.py as a co-process: one command a line, one answer a line.
class Fern {
public:
    bool starten() {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(GNOME_FERN)});
        return p_.waitForStarted() && antwort().startsWith(QLatin1String("ok"));
    }
    ~Fern() {
        if (p_.state() == QProcess::NotRunning) return;
        p_.write("ende\n");
        if (!p_.waitForFinished(10'000)) p_.kill();
        p_.waitForFinished();
    }
    // Whether the command was carried out; a failure is said on the test's output.
    bool befehl(const QString& Zeile) {
        p_.write((Zeile + QLatin1Char('\n')).toUtf8());
        const QString a = antwort();
        if (a.startsWith(QLatin1String("ok"))) return true;
        qWarning("gnome_fern %s: %s", qPrintable(Zeile), qPrintable(a));
        return false;
    }
    QImage bild() {
        const QString Datei = Ordner_.filePath(QStringLiteral("bild.png"));
        if (!befehl(QStringLiteral("bild ") + Datei)) return {};
        return QImage(Datei).convertToFormat(QImage::Format_RGB32);
    }

private:
    QString antwort() {
        QElapsedTimer Uhr;
        Uhr.start();
        while (!p_.canReadLine() && p_.state() == QProcess::Running && Uhr.elapsed() < Geduld_ms) p_.waitForReadyRead(100);
        return p_.canReadLine() ? QString::fromUtf8(p_.readLine()).trimmed() : QStringLiteral("fehler: no answer");
    }
    QProcess p_;
    QTemporaryDir Ordner_;
};

// The game on the compositor, with its protocol log.
class Spiel {
public:
    bool starten() {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        e.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        p_.setProcessEnvironment(e);
        p_.start(QStringLiteral(TARVEL_PROGRAMM), {});
        return p_.waitForStarted();
    }
    ~Spiel() {
        p_.terminate();
        if (!p_.waitForFinished(Geduld_ms)) p_.kill();
        p_.waitForFinished();
    }
    bool laeuft() const { return p_.state() == QProcess::Running; }
    const QString& protokoll() {
        Protokoll_ += QString::fromLocal8Bit(p_.readAllStandardError());
        return Protokoll_;
    }
    // The captures of every match of `Muster` in the protocol log so far.
    QList<QRegularExpressionMatch> treffer(const QString& Muster) {
        QList<QRegularExpressionMatch> t;
        QRegularExpressionMatchIterator i = QRegularExpression(Muster).globalMatch(protokoll());
        while (i.hasNext()) t.append(i.next());
        return t;
    }
    // The surface that has the keyboard focus now: the last keyboard enter's, none after a leave.
    QString fokus() {
        const auto t = treffer(QStringLiteral(R"(wl_keyboard[@#]\d+\.(enter\(\d+, wl_surface[@#](\d+)|leave))"));
        return t.isEmpty() ? QString() : t.last().captured(2);
    }
    QString fehlerausgabe() { return protokoll().right(3000); }

private:
    QProcess p_;
    QString Protokoll_;
};

// Where `b` differs clearly from `a`: mutter redraws the desktop's background with a dither of
// its own each time, one step up or down in a colour channel; anything a window draws differs more.
// Pixels in `Ausser` do not count.
QRect Deutlich_anders(const QImage& a, const QImage& b, const QRect& Ausser = {}) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (Ausser.contains(x, y)) continue;
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 || qAbs(qBlue(p) - qBlue(q)) > 8)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

bool Warten(const std::function<bool()>& Bedingung) {
    QElapsedTimer Uhr;
    Uhr.start();
    while (!Bedingung()) {
        if (Uhr.elapsed() > Geduld_ms) return false;
        QTest::qWait(50);
    }
    return true;
}

}  // namespace

class GnomeTest : public QObject {
    Q_OBJECT

    QImage Soll;           // the client area (menu bar and board) as offscreen
    QRect Datei_Titel;     // the menu "Datei" in the menu bar, in the client area
    QRect Feld_Knopf;      // the field "= 3", in the client area
    std::optional<Spiel> s;
    std::optional<Fern> f;
    QString Brettflaeche;  // the board window's surface, which the keyboard focus must come back to
    QRect Innen;           // where the client area is on the screen now
    QImage Bild;

    // A picture of the screen that shows the board to the pixel; its place in Innen.
    bool Brett_sehen(const char* Nach) {
        const Schirm b = Brett_abwarten(Soll, [&] { return f->bild(); }, [&] { return s->laeuft(); }, Geduld_ms);
        Bild = b.Bild;
        if (b.Brett_gezeigt()) {
            Innen = QRect(*b.Ort, Soll.size());
            return true;
        }
        const QString Datei = QDir::temp().filePath(QStringLiteral("tarvel-gnome.png"));
        Bild.save(Datei);
        qWarning("after %s: %s; the screen in %s", Nach,
                 s->laeuft() ? qPrintable(b.Befund()) : "the game has ended", qPrintable(Datei));
        return false;
    }

    // Opens the menu "Datei" by Alt+D, and lets the keys go only once the menu has the keyboard.
    // Let go at once, the keys' release can come before the menu asks for the keyboard; mutter
    // 48 then closes the menu at once.
    bool Menue_oeffnen() {
        const bool offen = f->befehl(QStringLiteral("halten Alt")) && f->befehl(QStringLiteral("halten d")) &&
                           Warten([&] { return !s->fokus().isEmpty() && s->fokus() != Brettflaeche; });
        f->befehl(QStringLiteral("lassen d"));
        f->befehl(QStringLiteral("lassen Alt"));
        if (!offen) qWarning("the menu did not take the keyboard:\n%s", qPrintable(s->fehlerausgabe()));
        return offen;
    }

private slots:
    void initTestCase() {
        Schriften_einrichten();
        frm_Tarvel Vorbild;
        Vorbild.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Vorbild));
        Soll = Vorbild.grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto* Leiste = Vorbild.findChild<QMenuBar*>();
        QVERIFY(Leiste);
        Datei_Titel = Leiste->actionGeometry(Leiste->actions().first()).translated(Leiste->mapTo(&Vorbild, QPoint()));
        const auto Knoepfe = Vorbild.findChildren<QPushButton*>();
        for (QPushButton* k : Knoepfe)
            if (k->text() == QLatin1String("= 3")) Feld_Knopf = QRect(k->mapTo(&Vorbild, QPoint()), k->size());
        QVERIFY(Feld_Knopf.isValid());
    }

    void init() {
        // The remote-desktop session makes the seat's keyboard and pointer, before the game comes.
        f.emplace();
        QVERIFY2(f->starten(), "gnome_fern.py did not start");
        s.emplace();
        QVERIFY2(s->starten(), "the game did not start");
        QVERIFY2(Brett_sehen("the start"), "the board did not appear");
        // The compositor gives the new window the keyboard focus.
        QVERIFY2(Warten([&] { return !s->fokus().isEmpty(); }), qPrintable(s->fehlerausgabe()));
        Brettflaeche = s->fokus();
    }

    void cleanup() {
        f.reset();
        s.reset();
    }

    void fensterUndTitelleiste() {
        const Rahmen r = Rahmen_messen(Bild, Innen);
        const auto Knoepfe = Knoepfe_in_Titelleiste(Bild, r.Titelleiste(Innen), r.Farbe);
        qInfo("client area %d x %d at (%d, %d); title bar %d px (%d of them a line) with %d boxes; border %d, %d, %d px",
              Innen.width(), Innen.height(), Innen.x(), Innen.y(), r.Titel, r.Linie, int(Knoepfe.size()), r.Links,
              r.Rechts, r.Unten);
        if (const QByteArray Ablage = qgetenv("TARVEL_GNOME_BILD"); !Ablage.isEmpty()) Bild.save(QString::fromLocal8Bit(Ablage));
        QVERIFY2(r.Titel >= 20, qPrintable(QStringLiteral("a title bar of %1 px").arg(r.Titel)));
        // Qt's default title bar has all three boxes; adwaita (Qt 6.8 on) shows GNOME's layout,
        // "appmenu:close", which the desktop portal hands out.
        QCOMPARE(int(Knoepfe.size()), QLibraryInfo::version() < QVersionNumber(6, 8) ? 3 : 1);
        // What the compositor was told: the title, the desktop id, and a size it cannot change.
        const QString& p = s->protokoll();
        QVERIFY(p.contains(Anfrage_an_Fenster(QStringLiteral("set_title"), QStringLiteral(R"("Tarvel")"))));
        QVERIFY(p.contains(Anfrage_an_Fenster(QStringLiteral("set_app_id"), QStringLiteral(R"("de\.tarvel\.Tarvel")"))));
        const QSize Kleinste = Letzte_Groesse(p, QStringLiteral("set_min_size"));
        QCOMPARE(Letzte_Groesse(p, QStringLiteral("set_max_size")), Kleinste);
        // The window's own extent as it tells the compositor: the client area with the decoration,
        // without the shadow that adwaita draws outside it.
        const auto Oberflaeche = s->treffer(QStringLiteral(R"(get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#]%1\))")
                                                .arg(Brettflaeche));
        QVERIFY(!Oberflaeche.isEmpty());
        const auto Geometrie = s->treffer(QStringLiteral(R"(-> xdg_surface[@#]%1\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))")
                                              .arg(Oberflaeche.first().captured(1)));
        QVERIFY(!Geometrie.isEmpty());
        const QSize Fenster(Geometrie.last().captured(1).toInt(), Geometrie.last().captured(2).toInt());
        qInfo("fixed size %d x %d, the window %d x %d", Kleinste.width(), Kleinste.height(), Fenster.width(), Fenster.height());
        // Up to Qt 6.7 the fixed size is the client area's, from Qt 6.8 on the window's.
        QCOMPARE(Kleinste, QLibraryInfo::version() < QVersionNumber(6, 8) ? Soll.size() : Fenster);
        // The decoration: the title bar and a border of a few pixels at most.
        const QSize Rand = Fenster - Soll.size();
        QVERIFY2(Rand.width() >= 0 && Rand.width() <= 8 && Rand.height() >= r.Titel && Rand.height() <= r.Titel + 8,
                 qPrintable(QStringLiteral("a decoration of %1 x %2 px").arg(Rand.width()).arg(Rand.height())));
    }

    void maximierenLaesstGroesse_data() {
        QTest::addColumn<QString>("Weg");
        QTest::addRow("Super+Up") << QStringLiteral("Super+Up");
        QTest::addRow("Alt+F10") << QStringLiteral("Alt+F10");
        QTest::addRow("Doppelklick") << QStringLiteral("Doppelklick");
        QTest::addRow("Maximierknopf") << QStringLiteral("Maximierknopf");
    }

    void maximierenLaesstGroesse() {
        QFETCH(QString, Weg);
        const Rahmen r = Rahmen_messen(Bild, Innen);
        const QRect Leiste = r.Titelleiste(Innen);
        const QPoint Vorher = Innen.topLeft();
        if (Weg == QLatin1String("Doppelklick")) {
            QVERIFY(f->befehl(QStringLiteral("klick %1 %2 2").arg(Leiste.center().x()).arg(Leiste.center().y())));
            QVERIFY(f->befehl(QStringLiteral("zeiger 10000 10000")));  // the pointer off the window: the picture shows it
        } else if (Weg == QLatin1String("Maximierknopf")) {
            const auto Knoepfe = Knoepfe_in_Titelleiste(Bild, Leiste, r.Farbe);
            if (Knoepfe.size() < 3) QSKIP("this title bar has no maximise box");
            const auto [Links, Rechts] = Knoepfe[Knoepfe.size() - 2];  // minimise, maximise, close
            QVERIFY(f->befehl(QStringLiteral("klick %1 %2").arg((Links + Rechts) / 2).arg(Leiste.center().y())));
        } else {
            QVERIFY(f->befehl(QStringLiteral("tasten ") + Weg));
        }
        // The same board, to the pixel, with the same decoration round it, wherever it is now.
        QVERIFY(Brett_sehen(qPrintable(Weg)));
        QVERIFY2(s->laeuft(), qPrintable(s->fehlerausgabe()));
        const Rahmen Nachher = Rahmen_messen(Bild, Innen);
        QCOMPARE(Nachher.Titel, r.Titel);
        QCOMPARE(Nachher.Links + Nachher.Rechts + Nachher.Unten, r.Links + r.Rechts + r.Unten);
        qInfo("%s: the window's client area was at (%d, %d), is at (%d, %d)", qPrintable(Weg), Vorher.x(), Vorher.y(),
              Innen.x(), Innen.y());
        // The game still answers: its menu opens and closes.
        QVERIFY(Menue_oeffnen());
        QVERIFY(f->befehl(QStringLiteral("tasten Escape")));
        QVERIFY(f->befehl(QStringLiteral("tasten Escape")));
        QVERIFY(Warten([&] { return s->fokus() == Brettflaeche; }));
    }

    void fensterOeffnenUndSchliessen_data() {
        QTest::addColumn<QString>("Taste");
        QTest::addColumn<QString>("Titel");  // empty: the menu "Datei", a popup
        QTest::addRow("Datei") << QStringLiteral("Alt+d") << QString();
        QTest::addRow("Regeln") << QStringLiteral("Alt+r") << QStringLiteral("Regeln");
        QTest::addRow("Velto") << QStringLiteral("Alt+v") << QStringLiteral("Die Velto'schen Würfel");
        QTest::addRow("Erwartungen") << QStringLiteral("Alt+e") << QStringLiteral("Erwartungen");
        QTest::addRow("Tarvel") << QStringLiteral("Alt+t") << QStringLiteral("Tarvel");
    }

    void fensterOeffnenUndSchliessen() {
        QFETCH(QString, Taste);
        QFETCH(QString, Titel);
        QVERIFY(Brett_sehen("the keyboard focus"));  // the title bar now shows the window active
        const QImage Vorher = Bild;
        const int Titel_vorher = s->treffer(QStringLiteral("set_title\\(\"%1\"\\)").arg(QRegularExpression::escape(Titel))).size();
        if (Titel.isEmpty()) {
            QVERIFY(Menue_oeffnen());
        } else {
            QVERIFY(f->befehl(QStringLiteral("tasten ") + Taste));
            QVERIFY2(Warten([&] { return s->fokus() != Brettflaeche && !s->fokus().isEmpty(); }),
                     "the keyboard focus did not move to the window");
        }
        const QImage Offen = f->bild();
        QVERIFY(!Offen.isNull());
        // What opened, on the screen: the pixels that changed, but for the board's title bar, which
        // may show the window inactive now.
        const QRect Neu = Deutlich_anders(Vorher, Offen, Rahmen_messen(Vorher, Innen).Titelleiste(Innen));
        qInfo("%s: changed on the screen %d x %d at (%d, %d); the board's client area at (%d, %d)", qPrintable(Taste),
              Neu.width(), Neu.height(), Neu.x(), Neu.y(), Innen.x(), Innen.y());
        QVERIFY2(Neu.width() > 50 && Neu.height() > 50, "nothing opened on the screen");
        if (Titel.isEmpty()) {
            // The menu drops down from its title, at the place it has on X11, where Qt puts it too.
            const QPoint Soll_Ecke = Innen.topLeft() + Datei_Titel.bottomLeft();
            QVERIFY2((Neu.topLeft() - Soll_Ecke).manhattanLength() <= 4 + Datei_Titel.height(),
                     qPrintable(QStringLiteral("the menu at (%1, %2), its title ends at (%3, %4)")
                                    .arg(Neu.x()).arg(Neu.y()).arg(Soll_Ecke.x()).arg(Soll_Ecke.y())));
        } else {
            // A window of its own with its title, placed by the compositor on the screen.
            QCOMPARE(s->treffer(QStringLiteral("set_title\\(\"%1\"\\)").arg(QRegularExpression::escape(Titel))).size(),
                     Titel_vorher + 1);
            QVERIFY(QRect(QPoint(), Offen.size()).contains(Neu));
        }
        // Escape closes it (the menu needs a second one to leave the menu bar), and the focus is back.
        QVERIFY(f->befehl(QStringLiteral("tasten Escape")));
        if (Titel.isEmpty()) QVERIFY(f->befehl(QStringLiteral("tasten Escape")));
        QVERIFY2(Warten([&] { return s->fokus() == Brettflaeche; }), "the keyboard focus did not come back to the board");
        QVERIFY(Brett_sehen(qPrintable(Taste + QStringLiteral(", Escape"))));
        // As it was, once the compositor has shown the board active again. But for the board's
        // title bar from Qt 6.8 on: its adwaita now and then keeps drawing the title inactive
        // after the information window has gone, although mutter has told the board that it is
        // active again (the "activated" state) and Qt has acknowledged it; the next repaint
        // mends it. Qt's own, said in the README, and reported here when it happens.
        const bool Titel_frei = QLibraryInfo::version() >= QVersionNumber(6, 8);
        const QRect Titelleiste = Rahmen_messen(Vorher, Innen).Titelleiste(Innen);
        QRect Rest;
        Warten([&] {
            return (Rest = Deutlich_anders(Vorher, Bild = f->bild(), Titel_frei ? Titelleiste : QRect())).isEmpty();
        });
        if (Titel_frei && !Deutlich_anders(Vorher, Bild).isEmpty())
            qInfo("the board's title bar is still drawn inactive (Qt's adwaita)");
        if (!Rest.isEmpty()) {
            Bild.save(QDir::temp().filePath(QStringLiteral("tarvel-gnome.png")));
            // What the compositor told the windows last: their states and the keyboard.
            QStringList Zuletzt;
            for (const auto& t : s->treffer(QStringLiteral(R"([^\n]*(configure|wl_keyboard[@#]\d+\.(enter|leave))[^\n]*)")))
                Zuletzt.append(t.captured(0));
            qWarning("%s", qPrintable(Zuletzt.mid(qMax(0, Zuletzt.size() - 16)).join(QLatin1Char('\n'))));
        }
        QVERIFY2(Rest.isEmpty(), qPrintable(QStringLiteral("the screen is not as it was before: %1 x %2 at (%3, %4) "
                                                           "differ (the screen in tarvel-gnome.png, temporary folder)")
                                                .arg(Rest.width()).arg(Rest.height()).arg(Rest.x()).arg(Rest.y())));
    }

    void tooltipUnterDemZeiger() {
        const QPoint Zeiger = Innen.topLeft() + Feld_Knopf.center();
        QVERIFY(f->befehl(QStringLiteral("zeiger %1 %2").arg(Zeiger.x()).arg(Zeiger.y())));
        // The tooltip: pixels in the tooltip's own colour, which the board does not use.
        const QRgb Grund = QToolTip::palette().color(QPalette::ToolTipBase).rgb();
        auto Tipp = [&](const QImage& b) {
            QRect r;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    if (b.pixel(x, y) == Grund) r |= QRect(x, y, 1, 1);
            return r;
        };
        QRect Ort;
        QVERIFY2(Warten([&] { return !(Ort = Tipp(f->bild())).isEmpty(); }), "no tooltip appeared");
        qInfo("tooltip %d x %d at (%d, %d), the pointer at (%d, %d)", Ort.width(), Ort.height(), Ort.x(), Ort.y(),
              Zeiger.x(), Zeiger.y());
        QVERIFY(Ort.width() > 50);
        QVERIFY2(Ort.top() > Zeiger.y() && Ort.top() < Zeiger.y() + 60 && qAbs(Ort.left() - Zeiger.x()) < 60,
                 "the tooltip is not just below the pointer");
        // Off the field, onto the board's free surface: the tooltip goes.
        const QPoint Frei = Innen.topLeft() + QPoint(Soll.width() - 5, Soll.height() - 5);
        QVERIFY(f->befehl(QStringLiteral("zeiger %1 %2").arg(Frei.x()).arg(Frei.y())));
        QVERIFY2(Warten([&] { return Tipp(f->bild()).isEmpty(); }), "the tooltip stayed");
    }
};

int main(int argc, char* argv[]) {
    // The game it starts gets the compositor; this program itself stays offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    GnomeTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "gnome_test.moc"
