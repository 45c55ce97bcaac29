// The game on Wayland, played from inside: `wayland_spiel [maximieren]`, started by wayland_test
// under a compositor of its own. The headless compositor has no seat, so no key or click can reach
// the window from outside; this program builds the board as app/main.cpp does and, once the
// compositor shows it:
// - with `maximieren`: asks for what the maximise box in Qt's own title bar asks for, shows the
//   window once more in that state and waits until the compositor has taken the picture, then
//   checks that the window has kept its size;
// - opens the menu "Datei" as Alt+D does and presses B in it ("Beenden"). Without a seat the
//   window never becomes the active one, which Alt+D, a shortcut of the window, would need; the
//   open menu takes its key by itself.
// Its exit status is the game's: 0 when "Beenden" ended it. Otherwise it names what went wrong
// on stderr and ends with 4 (never shown), 5 (maximising failed or changed the size) or 6 (the
// menu never opened); Qt ends it with 1 when the compositor breaks the connection.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "board/frm_tarvel.h"
#include "board/zugang/zugang.h"
#include "common/titelleiste.h"
#include "common/schriften.h"

namespace {

constexpr int Geduld_ms = 20'000;

void Abbrechen(int Status, const QString& Grund) {
    std::fprintf(stderr, "wayland_spiel: %s\n", qPrintable(Grund));
    QCoreApplication::exit(Status);
}

QString Text(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

// Notices the compositor's next frame callback, which comes once it has used the last picture.
class Bildwechsel : public QObject {
public:
    explicit Bildwechsel(QWindow* Fenster) { Fenster->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) Gekommen = true;
        return false;
    }
    bool Gekommen = false;
};

// What the title bar's maximise box does; false, with the reason on stderr, if it went wrong.
bool Maximieren(tarvel::frm_Tarvel& Brett) {
    QWindow* Fenster = Brett.windowHandle();
    const QSize Groesse = Brett.size();
    Fenster->setWindowStates(Qt::WindowMaximized);
    if (!QTest::qWaitFor([&] { return Fenster->windowStates().testFlag(Qt::WindowMaximized); }, Geduld_ms)) {
        Abbrechen(5, "the compositor never answered the request to maximise");
        return false;
    }
    Bildwechsel Bild(Fenster);
    Brett.repaint();
    Fenster->requestUpdate();
    if (!QTest::qWaitFor([&] { return Bild.Gekommen; }, Geduld_ms)) {
        Abbrechen(5, "the compositor never took the maximised window's picture");
        return false;
    }
    if (Brett.size() != Groesse || Fenster->size() != Groesse) {
        Abbrechen(5, "maximised, the window is " + Text(Fenster->size()) + " instead of " + Text(Groesse));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    tarvel::Titelleiste_waehlen();
    QApplication App(argc, argv);
    const bool maximieren = QApplication::arguments().contains(QStringLiteral("maximieren"));
    tarvel::Schriften_einrichten();
    tarvel::Zugang_einrichten();
    tarvel::frm_Tarvel Brett;
    Brett.show();

    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowExposed(&Brett, Geduld_ms)) return Abbrechen(4, "the board was never shown");
        const QMargins Rahmen = Brett.windowHandle()->frameMargins();
        std::printf("Fenster %s, Rahmen %d %d %d %d\n", qPrintable(Text(Brett.size())), Rahmen.left(), Rahmen.top(),
                    Rahmen.right(), Rahmen.bottom());
        std::fflush(stdout);
        if (maximieren && !Maximieren(Brett)) return;

        auto* Datei = Brett.findChild<QMenu*>(QStringLiteral("mnu_Datei"));
        if (Datei) Brett.menuBar()->setActiveAction(Datei->menuAction());
        if (!Datei || !QTest::qWaitFor([&] { return Datei->isVisible(); }, Geduld_ms))
            return Abbrechen(6, "the menu \"Datei\" did not open");
        QTest::keyClick(Datei, Qt::Key_B);
    });
    return QApplication::exec();
}
