// The floor for the start-up and memory figures: a bare Qt window as large as the board, with a
// menu bar of the same entries and as many buttons, labels and text boxes as the board has, in
// Qt's defaults, and nothing else. What Tarvel costs beyond this is the game's own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {
// The board's controls, counted in board/brettlayout.* and board/frm_tarvel.cpp:
constexpr int Knoepfe = 35 + 3;      // 35 fields, the joke button, "Würfeln", "Einsätze löschen"
constexpr int Etiketten = 35 + 8;    // 35 bet labels, status line, scale, three dice, three captions
constexpr int Textfelder = 4 + 21;   // game number, stake, win, credit, 7 × 3 history boxes
constexpr int Breite = 750, Hoehe = 487;  // the board's client area below the menu bar
}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QMainWindow Fenster;
    Fenster.setWindowTitle(QStringLiteral("Floor"));

    auto* Flaeche = new QWidget(&Fenster);
    Flaeche->setFixedSize(Breite, Hoehe);
    Fenster.setCentralWidget(Flaeche);
    // In rows, left to right, so that nothing overlaps: buttons, then labels, then text boxes.
    int x = 0, y = 0;
    auto Platz = [&](QWidget* w) {
        w->setGeometry(x, y, 60, 24);
        x += 62;
        if (x + 60 > Breite) x = 0, y += 26;
    };
    for (int i = 1; i <= Knoepfe; ++i) Platz(new QPushButton(QString::number(i), Flaeche));
    for (int i = 1; i <= Etiketten; ++i) Platz(new QLabel(QString::number(i), Flaeche));
    for (int i = 1; i <= Textfelder; ++i) Platz(new QLineEdit(Flaeche));

    QMenu* Datei = Fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    Datei->addAction(QStringLiteral("&neu"));
    Datei->addAction(QStringLiteral("&Beenden"), &Fenster, &QWidget::close);
    for (const char* Eintrag : {"&Regeln", "&Velto'sche Würfel", "&Erwartungswerte", "&Tarvel"})
        Fenster.menuBar()->addAction(QString::fromUtf8(Eintrag));
    Fenster.setFixedSize(Breite, Fenster.menuBar()->sizeHint().height() + Hoehe);

    Fenster.show();
    return QApplication::exec();
}
