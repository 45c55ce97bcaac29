// The game on Wayland, played from inside: `wayland_spiel`, started by wayland_test under a
// compositor of its own. The headless compositor has no seat, so no key or click can reach the
// window from outside; this program builds the board as app/main.cpp does and, once the
// compositor shows it:
// - asks for what the maximise box in Qt's own title bar asks for, and checks that the window
//   keeps its size all the same;
// - gives the board the keyboard, as a compositor does when the player clicks the window, and
//   presses Alt+D, then B ("Datei", "Beenden").
// Its exit status is the game's: 0 when "Beenden" ended it. Otherwise it names what went wrong
// on stderr and ends with 4 (never shown), 5 (the size changed) or 6 (the menu never opened).
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "board/frm_tarvel.h"
#include "common/schriften.h"

namespace {

constexpr int Geduld_ms = 10'000;

void Abbrechen(int Status, const QString& Grund) {
    std::fprintf(stderr, "wayland_spiel: %s\n", qPrintable(Grund));
    QCoreApplication::exit(Status);
}

QString Text(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    tarvel::Schriften_einrichten();
    tarvel::frm_Tarvel Brett;
    Brett.show();

    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowExposed(&Brett, Geduld_ms)) return Abbrechen(4, "the board was never shown");
        QWindow* Fenster = Brett.windowHandle();
        const QSize Groesse = Brett.size();
        std::printf("Fenster %s, Rahmen %d %d %d %d\n", qPrintable(Text(Groesse)), Fenster->frameMargins().left(),
                    Fenster->frameMargins().top(), Fenster->frameMargins().right(), Fenster->frameMargins().bottom());
        std::fflush(stdout);

        // The compositor answers with its work area as the new size; the window must stay as it is.
        Fenster->setWindowStates(Qt::WindowMaximized);
        if (!QTest::qWaitFor([&] { return Fenster->windowStates().testFlag(Qt::WindowMaximized); }, Geduld_ms))
            return Abbrechen(5, "the compositor never answered the request to maximise");
        QTest::qWait(0);  // the resize that comes with the new state
        if (Brett.size() != Groesse || Fenster->size() != Groesse)
            return Abbrechen(5, "maximised, the window is " + Text(Fenster->size()) + " instead of " + Text(Groesse));

        QApplication::setActiveWindow(&Brett);
        QTest::keyClick(&Brett, Qt::Key_D, Qt::AltModifier);
        auto* Datei = Brett.findChild<QMenu*>(QStringLiteral("mnu_Datei"));
        if (!Datei || !QTest::qWaitFor([&] { return Datei->isVisible(); }, Geduld_ms))
            return Abbrechen(6, "Alt+D did not open the menu \"Datei\"");
        QTest::keyClick(Datei, Qt::Key_B);
    });
    return QApplication::exec();
}
