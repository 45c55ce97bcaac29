// CPU use of the board during turns with many winners: process CPU time over wall time of each
// turn (the animations wait event-driven, so this should stay far below one core).
// Prints one line per turn and the median; scripts/bench/turn-cpu.sh runs it in a real X window.
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "board/farbknopf.h"
#include "board/frm_tarvel.h"
#include "engine/wuerfel.h"
#include "common/schriften.h"

namespace {
double Prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double Wanduhr() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    const int Zuege = argc > 1 ? std::atoi(argv[1]) : 5;

    // Every throw is 1, 1, 2: with a chip on every field, six fields win and flash.
    tarvel::frm_Tarvel Brett([] { return 0.0; });
    Brett.show();
    QApplication::processEvents();
    for (const tarvel::Felddaten& d : tarvel::Felder) Brett.Feldknopf(d.feld)->click();
    auto* Wuerfeln = Brett.findChild<QPushButton*>(QStringLiteral("cmd_Würfeln"));

    std::vector<double> Anteile;
    for (int z = 1; z <= Zuege; ++z) {
        const double cpu0 = Prozesszeit(), wand0 = Wanduhr();
        Wuerfeln->click();
        const double cpu = Prozesszeit() - cpu0, wand = Wanduhr() - wand0;
        Anteile.push_back(100.0 * cpu / wand);
        std::printf("turn %d: %.3f s wall, %.4f s CPU, %.2f %% of one core\n", z, wand, cpu, Anteile.back());
    }
    std::sort(Anteile.begin(), Anteile.end());
    std::printf("median: %.2f %% of one core over %d turns with 6 flashing fields each\n",
                Anteile[Anteile.size() / 2], Zuege);
    return 0;
}
