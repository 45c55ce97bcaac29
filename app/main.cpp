// Tarvel: starts the application and shows the board.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "board/frm_tarvel.h"
#include "board/zugang/zugang.h"
#include "common/schriften.h"
#include "common/titelleiste.h"

int main(int argc, char* argv[]) {
    tarvel::Titelleiste_waehlen();
    QApplication App(argc, argv);
    // Lets the desktop match the window to the menu entry and its icon (on Wayland, the app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVEL_ID));
    // The game speaks German, and so should Qt's own texts (the text boxes' context menus).
    QTranslator Qt_Texte;
    if (Qt_Texte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&Qt_Texte);
    tarvel::Schriften_einrichten();
    tarvel::Zugang_einrichten();
    tarvel::frm_Tarvel Brett;
    Brett.show();
    return QApplication::exec();
}
