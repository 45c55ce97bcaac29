// Renders the documentation screenshots offscreen: the board at start, the window icon (4x),
// the board after ten turns of a fixed game, and the four information windows. Run by scripts/screenshots.sh.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <random>

#include "board/farbknopf.h"
#include "board/frm_tarvel.h"
#include "common/schriften.h"

namespace {
// The file format follows the file's extension. Both success and failure are logged, and the
// result lets the caller fold it into the exit status.
bool Speichern(QWidget& w, const QString& Datei) {
    const bool ok = w.grab().save(Datei);
    qInfo("%s %s", ok ? "wrote" : "FAILED", qPrintable(Datei));
    return ok;
}

// Returns null when no top-level widget has that object name, which the loop at the end counts as
// a failure.
QWidget* Oberstes_Fenster(const QString& Name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == Name) return w;
    return nullptr;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    // The target directory comes from the first argument, otherwise "docs" relative to the working
    // directory; mkpath also creates any missing parents.
    const QString Ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(Ziel);

    std::mt19937_64 Generator(1998);  // a fixed game, so the pictures change only when the program does
    // The board takes its random numbers in [0, 1) from this seeded generator, so every run plays
    // the same ten turns.
    tarvel::frm_Tarvel Brett([&Generator] { return std::generate_canonical<double, 64>(Generator); });
    Brett.show();
    QApplication::processEvents();
    bool ok = Speichern(Brett, Ziel + "/board.png");
    // The icon is rendered at 32 by 32 and enlarged fourfold to 128 by 128. Keeping "&& ok" on the
    // right means an earlier failure is not lost.
    ok = Brett.windowIcon().pixmap(32, 32).scaled(128, 128).save(Ziel + "/symbol.png") && ok;

    using tarvel::Feld;
    using tarvel::Feldgruppe;
    // Each of the six fields is clicked three times before the ten rolls, so the second board
    // picture shows stakes in play.
    for (Feld f : {Feld{Feldgruppe::MQ_1, 5}, Feld{Feldgruppe::MQ_1, 1}, Feld{Feldgruppe::G3W, 1},
                   Feld{Feldgruppe::MQ_2, 9}, Feld{Feldgruppe::G2W_5, 2}, Feld{Feldgruppe::Seq, 4}})
        for (int n = 0; n < 3; ++n) Brett.Feldknopf(f)->click();
    auto* Wuerfeln = Brett.findChild<QPushButton*>(QStringLiteral("cmd_Würfeln"));
    for (int Zug = 0; Zug < 10; ++Zug) Wuerfeln->click();
    QApplication::processEvents();
    ok = Speichern(Brett, Ziel + "/board-playing.png") && ok;

    const struct {
        const char* Menue;
        const char* Fenster;
        const char* Datei;
    } Infos[] = {
        {"mnu_Regeln", "frm_Regeln", "/regeln.png"},
        {"mnu_vsw", "frm_vsw", "/velto.png"},
        {"mnu_Erwart", "frm_Erwart", "/erwartungen.png"},
        {"mnu_Tarvel", "frm_Werbung", "/werbung.png"},
    };
    for (const auto& i : Infos) {
        Brett.findChild<QAction*>(QString::fromUtf8(i.Menue))->trigger();
        QApplication::processEvents();
        QWidget* w = Oberstes_Fenster(QString::fromUtf8(i.Fenster));
        // When the window is not found, the short-circuit skips the save and sets ok to false, and
        // any failure makes the program exit with 1.
        ok = w && Speichern(*w, Ziel + i.Datei) && ok;
    }
    return ok ? 0 : 1;
}
