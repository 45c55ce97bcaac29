#pragma once
// A window's commands run from their keys as the key itself reaches the window's control with
// the focus, not as a shortcut: the commands of its menu bar (the entries without a menu: the
// board's "&Regeln" and the ones after it, the Velto page's "&Deutsch" and "&English") by their
// Alt keys, and the window's own actions by their shortcuts.
// - Left to the menu bar, Alt+R makes it take the keyboard focus and put it on the entry while
//   the command runs: a screen reader hears the entry get the focus, says "Regeln" once more
//   beside the window that the command opens, and, on the Velto page, stays on "English" while
//   the arrows move the caret on the page.
// - A shortcut runs before a screen reader has seen its key, which Qt holds back for it only on
//   the way to a control. A screen reader stops speaking at every key it sees: seen late, the
//   key cut off what its command had made it say (the name of the window it opened).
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
    // Watches the keys of the menu bar's window, from now on.
    explicit Befehlstasten(QMenuBar* Leiste);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    // The command that this key runs, or nullptr.
    QAction* Befehl(const QKeyEvent* Taste) const;
    // Watches the keys that reach `w`, the window's control with the focus now.
    void Beobachten(QWidget* w);

    QMenuBar* Leiste_;
    QPointer<QWidget> Fokus_;
};

}  // namespace tarvel
