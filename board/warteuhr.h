#pragma once
// The timed wait of the animations. While it waits, the window stays live: a nested event loop
// dispatches every event, and a precise timer ends it at the deadline, so the core stays idle.

#include <QElapsedTimer>

class QEventLoop;

namespace tarvel {

class Warteuhr {
public:
    // A start for Warten; two waits of one animation measure from the same start.
    static QElapsedTimer Start();

    // Dispatches pending events at least once, then returns at the first look at the clock
    // after more than `Sekunden` have passed since `Start` (strictly more). Returns at once,
    // without waiting, once the clock has been stopped.
    void Warten(const QElapsedTimer& Start, double Sekunden);

    // The program is ending: every running and every later wait returns at once.
    void Anhalten();
    bool Angehalten() const { return Halt; }

    // For tests that play thousands of turns: every later wait lasts `Faktor` times as long
    // (0: no pause at all, though pending events are still dispatched once). The game never calls it.
    void Zeitraffer(double Faktor) { Zeitfaktor = Faktor; }

private:
    bool Halt = false;
    double Zeitfaktor = 1.0;
    QEventLoop* Laufende_Schleife = nullptr;
};

}  // namespace tarvel
