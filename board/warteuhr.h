#pragma once
// The timed wait of the animations. While it waits, the window stays live: a nested event loop
// dispatches every event, and a precise timer ends it at the deadline, so the core stays idle.
//
// Lifetime rule: a wait runs inside a function of its owner (the board) that is still on the
// stack, so the owner, and this clock with it, must not be destroyed while a wait runs. The
// wait's loop dispatches every event, and a handler that deleted the owner would leave the
// waiting function running on a destroyed object once the wait returns. To end the program in
// the middle of an animation, stop the clock (Anhalten) and let the waits return; destroy the
// owner only after the outermost event loop has returned. Laeuft() says whether one runs.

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

    // Whether a wait runs now (one, or several one inside the other). The owner's destructor
    // asserts that none does.
    bool Laeuft() const { return Tiefe > 0; }

    // For tests that play thousands of turns: every later wait lasts `Faktor` times as long
    // (0: no pause at all, though pending events are still dispatched once). The game never calls it.
    void Zeitraffer(double Faktor) { Zeitfaktor = Faktor; }

private:
    bool Halt = false;
    double Zeitfaktor = 1.0;
    int Tiefe = 0;  // waits on the stack, one inside the other
    QEventLoop* Laufende_Schleife = nullptr;
};

}  // namespace tarvel
