// A turn in a real X window: the CPU it uses, and how late each colour change of a flash comes.
// Puts a chip on every field and throws 1, 1, 2 every turn, so that six fields win and flash.
//
//   tarvel_zug [turns]   (default 9: 9 turns × 6 flashes × 2 timed colour changes = 108 phases)
//
// Prints a line per turn, a line each with every phase's lateness, set and shown, then the medians.
//
// For every turn: the process's CPU time over the turn's wall time. The animations wait
// event-driven, so this stays far below one core.
// For every flash phase (yellow due 0.1 s after the flash starts, the bet colour due at 0.2 s),
// how late after that
// - the colour is set: the board sets it as soon as its wait returns, which asks Qt for a
//   repaint; the window takes that request (QEvent::UpdateRequest) in the same pass of the event
//   loop, a few microseconds later, so the request that paints the new colour marks the change;
// - the colour is shown: the button is painted in it, after Qt's round trip to the X server and
//   the paint of what lies beneath the button.
// Nothing here reaches into the game: the rules call Feld_blinken through the display
// interface, so a board derived here sees each flash start, and event filters the rest.
// scripts/bench/bench.sh runs it under an X server of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <utility>
#include <cstdio>
#include <ctime>
#include <vector>

#include "board/brettlayout.h"
#include "board/farbknopf.h"
#include "board/frm_tarvel.h"
#include "common/schriften.h"

namespace {
double Prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
double Hoechstes(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

class Messbrett : public tarvel::frm_Tarvel {
public:
    explicit Messbrett(tarvel::Zufallsquelle Zufall) : frm_Tarvel(std::move(Zufall)) {
        Uhr.start();
        for (int k = 0; k < tarvel::Feld_Anzahl; ++k) Feldknopf(tarvel::Felder[k].feld)->installEventFilter(this);
    }

    void Feld_blinken(tarvel::Blinkcode Code) override {
        // Taken just before the board takes its own start: the due times here are a hair early,
        // so the lateness is if anything overstated.
        Blitze.push_back({Code - 1, Uhr.nsecsElapsed()});
        frm_Tarvel::Feld_blinken(Code);
    }

    bool event(QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::UpdateRequest) Anfragen.push_back(Uhr.nsecsElapsed());
        return frm_Tarvel::event(Ereignis);
    }

    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint)
            if (auto* Knopf = qobject_cast<tarvel::Farbknopf*>(Objekt))
                Anstriche.push_back({Knopfnummer(Knopf), Uhr.nsecsElapsed(), Knopf->Farbe()});
        return frm_Tarvel::eventFilter(Objekt, Ereignis);
    }

    // The lateness of every phase in ms, of the colour set and shown.
    struct Verspaetung {
        std::vector<double> Gesetzt, Gezeigt;
    };
    Verspaetung Verspaetungen() const {
        Verspaetung ms;
        for (const Blitz& b : Blitze) {
            const Phase Phasen[] = {{tarvel::layout::Gelb, b.Start_ns + 100'000'000},
                                    {tarvel::layout::Einsatzfarbe, b.Start_ns + 200'000'000}};
            auto a = Anstriche.begin();
            for (const Phase& p : Phasen) {
                // The first paint of this button in the phase's colour after the flash began.
                a = std::find_if(a, Anstriche.end(), [&](const Anstrich& x) {
                    return x.Knopf == b.Knopf && x.Zeit_ns >= b.Start_ns && x.Farbe == p.Farbe;
                });
                if (a == Anstriche.end()) break;
                // The repaint request that painted it: the last one the window took before.
                const auto n = std::upper_bound(Anfragen.begin(), Anfragen.end(), a->Zeit_ns);
                if (n == Anfragen.begin()) break;
                ms.Gesetzt.push_back(static_cast<double>(*std::prev(n) - p.Faellig_ns) / 1e6);
                ms.Gezeigt.push_back(static_cast<double>(a->Zeit_ns - p.Faellig_ns) / 1e6);
            }
        }
        return ms;
    }

private:
    struct Blitz {
        int Knopf;  // index into the field buttons
        qint64 Start_ns;
    };
    struct Anstrich {
        int Knopf;
        qint64 Zeit_ns;
        QColor Farbe;
    };
    struct Phase {
        QColor Farbe;
        qint64 Faellig_ns;
    };

    int Knopfnummer(const tarvel::Farbknopf* Knopf) const {
        for (int k = 0; k < tarvel::Feld_Anzahl; ++k)
            if (Feldknopf(tarvel::Felder[k].feld) == Knopf) return k;
        return -1;
    }

    QElapsedTimer Uhr;
    std::vector<Blitz> Blitze;
    std::vector<Anstrich> Anstriche;
    std::vector<qint64> Anfragen;  // repaint requests taken by the window, in time order
};
}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    const int Zuege = argc > 1 ? std::atoi(argv[1]) : 9;

    // Every throw is 1, 1, 2: with a chip on every field, six fields win and flash.
    Messbrett Brett([] { return 0.0; });
    Brett.show();
    QApplication::processEvents();
    for (const tarvel::Felddaten& d : tarvel::Felder) Brett.Feldknopf(d.feld)->click();
    auto* Wuerfeln = Brett.findChild<QPushButton*>(QStringLiteral("cmd_Würfeln"));

    std::vector<double> Anteile;
    QElapsedTimer Wand;
    for (int z = 1; z <= Zuege; ++z) {
        const double cpu0 = Prozesszeit();
        Wand.start();
        Wuerfeln->click();
        const double wand = static_cast<double>(Wand.nsecsElapsed()) * 1e-9, cpu = Prozesszeit() - cpu0;
        Anteile.push_back(100.0 * cpu / wand);
        std::printf("turn %d: %.3f s wall, %.4f s CPU, %.2f %% of one core\n", z, wand, cpu, Anteile.back());
    }
    const auto Spaet = Brett.Verspaetungen();
    if (Spaet.Gezeigt.size() != static_cast<std::size_t>(Zuege) * 12) {
        std::fprintf(stderr, "tarvel_zug: saw %zu flash phases, not %d\n", Spaet.Gezeigt.size(), Zuege * 12);
        return 1;
    }
    for (const auto& [Name, Werte] : {std::pair{"set", &Spaet.Gesetzt}, std::pair{"shown", &Spaet.Gezeigt}}) {
        std::printf("%s (ms late):", Name);
        for (double ms : *Werte) std::printf(" %.3f", ms);
        std::printf("\n");
    }
    std::printf("median: %.2f %% of one core over %d turns; %zu phases, set %.3f ms late (at most %.3f), "
                "shown %.3f ms late (at most %.3f)\n",
                Median(Anteile), Zuege, Spaet.Gezeigt.size(), Median(Spaet.Gesetzt), Hoechstes(Spaet.Gesetzt),
                Median(Spaet.Gezeigt), Hoechstes(Spaet.Gezeigt));
    return 0;
}
