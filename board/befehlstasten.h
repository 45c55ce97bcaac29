#pragma once
// The commands of the menu bar (its entries without a menu: "&Regeln" and the ones after it)
// run from their Alt keys as the key itself reaches the board, not as a shortcut.
// - Left to the menu bar, Alt+R makes it take the keyboard focus and put it on the entry while
//   the command runs: a screen reader hears the entry get the focus and says "Regeln" once more
//   beside the window that the command opens.
// - A shortcut runs before a screen reader has seen its key, which Qt holds back for it only on
//   the way to a control. A screen reader stops speaking at every key it sees: seen late, the
//   letter cut off the name of the window that it had opened.
// A click on an entry, and the keys inside the menu bar (F10, Alt alone, the arrows), are the
// menu bar's own as before.

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenuBar;

namespace tarvel {

class Befehlstasten final : public QObject {
public:
    // Watches the keys that reach the menu bar's window, from now on.
    explicit Befehlstasten(QMenuBar* Leiste);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    // The command of the menu bar that this key runs, or nullptr.
    QAction* Befehl(const QKeyEvent* Taste) const;
    void Nicht_mehr_warten();

    QMenuBar* Leiste_;
    QPointer<QObject> Ziel_;  // where the key of a command goes, watched until it arrives
};

}  // namespace tarvel
