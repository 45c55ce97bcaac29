// The board as the game shows it, with a chip on the first field and a credit below that stake:
// the next "Würfeln" is refused with "Einsatz zu hoch". Started by the screen-reader test
// (vorgelesen.py), which cannot bring the game there without a long losing streak.
#include <QApplication>

#include "board/frm_tarvel.h"
#include "common/schriften.h"
#include "engine/feld.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    tarvel::frm_Tarvel Brett;
    Brett.Spiel().Jeton_setzen(tarvel::Felder[0].feld);
    Brett.Spiel().Werte_fuer_Test().Kredit = tarvel::Regel::Jetonwert / 2;
    Brett.Kredit_zeigen();
    Brett.show();
    return QApplication::exec();
}
