#include "board/warteuhr.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace tarvel {

QElapsedTimer Warteuhr::Start() {
    QElapsedTimer t;
    t.start();  // monotonic where the platform has it: immune to changes of the wall clock
    return t;
}

void Warteuhr::Warten(const QElapsedTimer& Start, double Sekunden) {
    if (Halt) return;
    QCoreApplication::processEvents();
    const auto Grenze_ns = static_cast<qint64>(Sekunden * Zeitfaktor * 1e9);
    while (!Halt) {
        const qint64 Rest_ns = Grenze_ns - Start.nsecsElapsed();
        if (Rest_ns < 0) return;
        // Round up: the timer must not wake us before the deadline more than once.
        const int Rest_ms = static_cast<int>(std::ceil(static_cast<double>(Rest_ns) / 1e6));

        QEventLoop Schleife;
        QTimer Wecker;
        Wecker.setSingleShot(true);
        Wecker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Wecker, &QTimer::timeout, &Schleife, &QEventLoop::quit);
        Wecker.start(Rest_ms);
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
