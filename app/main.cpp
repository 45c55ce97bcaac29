// Tarvel: starts the application and shows the board.
#include <QApplication>

#include "board/frm_tarvel.h"
#include "info/twips.h"

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    tarvel::frm_Tarvel Brett;
    Brett.show();
    return QApplication::exec();
}
