// The game, ended at one chosen moment of a turn: `ende_spiel MOMENT WEG`, started by ende_test.
// It plays as app/main.cpp does, with chips on every field and dice that make six of them win,
// watches the turn from inside its waits, and at the moment ends the program by WEG: the board's
// close box, or "&Beenden" chosen in the opened "Datei" menu. Just before that it prints
// "Ende <ns>", on the monotonic clock shared by every process, and once the application's event
// loop has returned "Schleife_zu <ns>": the caller times the way from the click to the loop's
// end, which the program controls, apart from the teardown after it (a sanitizer's leak check
// among it), which a busy machine can make slow. Exit status 3: the moment never came.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

#include "board/brettlayout.h"
#include "brett_fixture.h"
#include "schliessfeld.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

struct Spiel {
    frm_Tarvel& Brett;
    template <typename T = QWidget>
    T* Element(const char* Name) const { return Brett.findChild<T*>(QString::fromUtf8(Name)); }
    QMenu* Datei() const { return Element<QMenu>("mnu_Datei"); }

    bool Feld_blitzt() const {
        for (const Felddaten& d : Felder) {
            const QColor f = Brett.Feldknopf(d.feld)->Farbe();
            if (f == layout::Blitzfarbe || f == layout::Gelb) return true;
        }
        return false;
    }
    bool Gag_blitzt() const {
        const QColor f = Element<Farbknopf>("cmd_Gag")->Farbe();
        return f == layout::Rot || f == layout::Gelb;
    }
    bool Sichtbar(const char* Fenster) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Fenster) && w->isVisible()) return true;
        return false;
    }
    void Dateimenue_oeffnen() const {
        QMenuBar* Leiste = Brett.menuBar();
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->actionGeometry(Datei()->menuAction()).center());
    }
};

// A moment of the turn: what is done before "Würfeln", what is done once a field flashes (from
// inside the turn's wait), and how the moment is recognised.
struct Moment {
    std::function<void(const Spiel&)> Vorher = [](const Spiel&) {};
    std::function<void(const Spiel&)> Beim_Blitz = [](const Spiel&) {};
    std::function<bool(const Spiel&)> Da;
};

Moment Mit_Fenster(const char* Menuebefehl, const char* Fenster) {
    return {[=](const Spiel& s) { s.Element<QAction>(Menuebefehl)->trigger(); }, [](const Spiel&) {},
            [=](const Spiel& s) { return s.Feld_blitzt() && s.Sichtbar(Fenster); }};
}

const std::map<std::string, Moment> Momente{
    {"Feldblitz", {.Da = [](const Spiel& s) { return s.Feld_blitzt(); }}},
    {"Titelblinken", {.Da = [](const Spiel& s) { return s.Element<QLabel>("lbl_oben")->text() == "Tarvel"; }}},
    {"Gag_im_Feldblitz",
     {.Beim_Blitz = [](const Spiel& s) { s.Element<Farbknopf>("cmd_Gag")->click(); },
      .Da = [](const Spiel& s) { return s.Feld_blitzt() && s.Gag_blitzt(); }}},
    {"Regeln", Mit_Fenster("mnu_Regeln", "frm_Regeln")},
    {"Velto", Mit_Fenster("mnu_vsw", "frm_vsw")},
    {"Erwartungen", Mit_Fenster("mnu_Erwart", "frm_Erwart")},
    {"Werbung", Mit_Fenster("mnu_Tarvel", "frm_Werbung")},
    {"Dateimenue",
     {.Beim_Blitz = [](const Spiel& s) { s.Dateimenue_oeffnen(); },
      .Da = [](const Spiel& s) { return s.Feld_blitzt() && s.Datei()->isVisible(); }}},
};

// Prints "<Was> <ns>" at once, on the clock that ende_test reads too.
void Melden(const char* Was) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::printf("%s %lld\n", Was, static_cast<long long>(ns));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    const QStringList Args = QApplication::arguments();
    const QString Weg = Args.value(2);
    if (Args.size() != 3 || !Momente.count(Args[1].toStdString()) ||
        (Weg != QLatin1String("Schliessfeld") && Weg != QLatin1String("Beenden"))) {
        std::fprintf(stderr, "usage: ende_spiel MOMENT Schliessfeld|Beenden\n");
        return 2;
    }
    const Moment& m = Momente.at(Args[1].toStdString());

    Schriften_einrichten();
    // Every throw is 1, 1, 2: with a chip on every field, six fields win and flash.
    auto Zahlen = std::make_shared<std::deque<double>>();
    frm_Tarvel Brett([Zahlen] {
        if (Zahlen->empty())
            for (double r : Zahlen_fuer(Wurf{{1, 1, 2}})) Zahlen->push_back(r);
        const double r = Zahlen->front();
        Zahlen->pop_front();
        return r;
    });
    Brett.show();
    const Spiel s{Brett};
    for (const Felddaten& d : Felder) Brett.Spiel().Jeton_setzen(d.feld);

    // The watch: a timer never waits itself, so it keeps firing inside the turn's waits.
    bool Geblitzt = false, Beendet = false;
    QTimer Wache;
    Wache.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Wache, &QTimer::timeout, [&] {
        if (Beendet || !Brett.Spiel().Zug_laeuft()) return;
        if (!Geblitzt && s.Feld_blitzt()) {
            Geblitzt = true;
            // Through the event loop: the joke flash waits, and the watch must not wait with it.
            QTimer::singleShot(0, [&] { m.Beim_Blitz(s); });
        }
        if (!m.Da(s)) return;
        Beendet = true;
        Melden("Ende");
        if (Weg == QLatin1String("Schliessfeld")) {
            Schliessfeld_klicken(Brett);
        } else {
            if (!s.Datei()->isVisible()) s.Dateimenue_oeffnen();
            // Its access key, B, in the open menu: a synthetic click into an open menu closes it
            // without triggering the entry from Qt 6.8 on, while keys work on every Qt 6.
            QTest::keyClick(s.Datei(), Qt::Key_B);
        }
    });

    QTimer::singleShot(0, [&] {
        // Wait until the board is on the screen, as a player would.
        if (!QTest::qWaitForWindowExposed(&Brett)) {
            std::fprintf(stderr, "ende_spiel: the board was never shown\n");
            QCoreApplication::exit(4);
            return;
        }
        m.Vorher(s);
        Wache.start(5);
        s.Element<QPushButton>("cmd_Würfeln")->click();
        if (!Beendet) {
            std::fprintf(stderr, "ende_spiel: the turn ended before the moment %s came\n", qPrintable(Args[1]));
            QCoreApplication::exit(3);
        }
    });
    const int Status = QApplication::exec();
    Melden("Schleife_zu");
    return Status;
}
