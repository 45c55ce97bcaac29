#pragma once
// The commands of the menu bar (its entries without a menu: "&Regeln" and the ones after it)
// run straight from their Alt keys. Left to the menu bar, Alt+R makes it take the keyboard
// focus and put it on the entry while the command runs, for a tenth of a second: a screen
// reader hears the entry get the focus and says "Regeln" once more beside the window that the
// command opens, or says the entry in the place of that window.
// A click on an entry, and the keys inside the menu bar (F10, Alt alone, the arrows), are the
// menu bar's own as before.

#include <QObject>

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

    QMenuBar* Leiste_;
};

}  // namespace tarvel
