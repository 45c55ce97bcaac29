#include "board/warteuhr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <cmath>

// Linux wakes the wait through a timerfd; everywhere else, and in the build check that compiles
// this file with TARVEL_OHNE_TIMERFD, Qt's timer does it alone.
#if defined(Q_OS_LINUX) && !defined(TARVEL_OHNE_TIMERFD)
#define TARVEL_WECKER_TIMERFD 1
#include <QSocketNotifier>
#include <memory>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace tarvel {

namespace {
// Ends an event loop once, a given time from now, to the microsecond. Qt's timers count whole
// milliseconds and round the loop's sleep up to the next one, which made every colour change of
// a flash come up to a millisecond late; on Linux a timerfd wakes the same event loop on time.
class Wecker {
public:
    Wecker(qint64 Rest_ns, QEventLoop& Schleife) {
#ifdef TARVEL_WECKER_TIMERFD
        if (Timerfd_stellen(Rest_ns, Schleife)) return;
#endif
        // Qt's timer, a millisecond coarser (and on Linux the way out of descriptors). Round
        // up: it must not wake us before the deadline more than once.
        Ersatz.setSingleShot(true);
        Ersatz.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Ersatz, &QTimer::timeout, &Schleife, &QEventLoop::quit);
        Ersatz.start(static_cast<int>(std::ceil(static_cast<double>(Rest_ns) / 1e6)));
    }
#ifdef TARVEL_WECKER_TIMERFD
    ~Wecker() {
        Klingel.reset();  // the notifier goes before its descriptor
        if (fd >= 0) close(fd);
    }
#endif
    Wecker(const Wecker&) = delete;
    Wecker& operator=(const Wecker&) = delete;

private:
#ifdef TARVEL_WECKER_TIMERFD
    bool Timerfd_stellen(qint64 Rest_ns, QEventLoop& Schleife) {
        fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        itimerspec Zeit{};
        Zeit.it_value.tv_sec = static_cast<time_t>(Rest_ns / 1'000'000'000);
        Zeit.it_value.tv_nsec = static_cast<long>(Rest_ns % 1'000'000'000);
        if (fd < 0 || timerfd_settime(fd, 0, &Zeit, nullptr) != 0) return false;
        Klingel = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(Klingel.get(), &QSocketNotifier::activated, &Schleife, [this, &Schleife] {
            // Once: the descriptor stays readable, and a wait nested in ours (a joke flash
            // inside a field flash) would otherwise hear it again at every turn of its loop.
            Klingel->setEnabled(false);
            Schleife.quit();
        });
        return true;
    }

    int fd = -1;
    std::unique_ptr<QSocketNotifier> Klingel;
#endif
    QTimer Ersatz;
};
}  // namespace

QElapsedTimer Warteuhr::Start() {
    QElapsedTimer t;
    t.start();  // monotonic where the platform has it: immune to changes of the wall clock
    return t;
}

void Warteuhr::Warten(const QElapsedTimer& Start, double Sekunden) {
    if (Halt) return;
    ++Tiefe;
    const QScopeGuard Zurueck([this] { --Tiefe; });
    QCoreApplication::processEvents();
    const auto Grenze_ns = static_cast<qint64>(Sekunden * Zeitfaktor * 1e9);
    while (!Halt) {
        const qint64 Rest_ns = Grenze_ns - Start.nsecsElapsed();
        if (Rest_ns < 0) return;

        QEventLoop Schleife;
        const Wecker Uhr(Rest_ns + 1, Schleife);  // + 1: strictly more; and a timerfd set to 0 never rings
        // A nested wait (a joke flash inside a field flash) replaces us as the running loop
        // for as long as it lasts.
        QEventLoop* Aeussere = Laufende_Schleife;
        Laufende_Schleife = &Schleife;
        Schleife.exec();
        Laufende_Schleife = Aeussere;
        if (Halt && Aeussere) Aeussere->quit();  // let the waits below us end too
    }
}

void Warteuhr::Anhalten() {
    Halt = true;
    if (Laufende_Schleife) Laufende_Schleife->quit();
}

}  // namespace tarvel
