// The board as the game shows it, with one chip on the table and a credit that the test names:
// the screen-reader test (vorgelesen.py) hears the ends of a game that it could not reach by
// playing in any reasonable time.
//
//   kreditspiel KREDIT gewinnt|verliert
//
// The dice always fall the same way, and the chip lies on the first field that this throw wins
// ("gewinnt") or does not win ("verliert"): 1000000 and "gewinnt" break the bank at the first
// turn, 10 and "verliert" lose the game, 5 refuses the turn ("Einsatz zu hoch").
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/frm_tarvel.h"
#include "board/zugang/zugang.h"
#include "common/schriften.h"
#include "engine/auswertung.h"
#include "engine/feld.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    if (argc != 3 || (std::strcmp(argv[2], "gewinnt") != 0 && std::strcmp(argv[2], "verliert") != 0)) {
        std::fprintf(stderr, "usage: %s KREDIT gewinnt|verliert\n", argv[0]);
        return 2;
    }
    const bool Gewinnt = std::strcmp(argv[2], "gewinnt") == 0;
    tarvel::Schriften_einrichten();
    tarvel::Zugang_einrichten();
    const tarvel::Zufallsquelle Immer_gleich = [] { return 0.5; };
    tarvel::frm_Tarvel Brett(Immer_gleich);
    const tarvel::Wurf w = tarvel::Wuerfel_werfen(Immer_gleich);
    int k = 0;
    while (tarvel::Pruefungen[k].bedingung.erfuellt(w) != Gewinnt) ++k;
    Brett.Spiel().Jeton_setzen(tarvel::Pruefungen[k].feld);
    Brett.Spiel().Werte_fuer_Test().Kredit = std::atoi(argv[1]);
    Brett.Kredit_zeigen();
    Brett.show();
    return QApplication::exec();
}
