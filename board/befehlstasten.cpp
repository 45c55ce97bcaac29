#include "board/befehlstasten.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>

namespace tarvel {

Befehlstasten::Befehlstasten(QMenuBar* Leiste) : QObject(Leiste), Leiste_(Leiste) {
    Leiste->window()->installEventFilter(this);
}

QAction* Befehlstasten::Befehl(const QKeyEvent* Taste) const {
    if (!Leiste_->isEnabled()) return nullptr;
    const QKeySequence Gedrueckt(Taste->keyCombination());
    for (QAction* a : Leiste_->actions())
        if (!a->menu() && a->isEnabled() && a->isVisible() && QKeySequence::mnemonic(a->text()) == Gedrueckt)
            return a;
    return nullptr;
}

// Before a key goes to the control with the focus, Qt asks whether a control wants it for
// itself, from the focused control up to its window: the last place to run the command in the
// shortcut's stead. Accepted, the key goes on to the focused control (where Alt and a letter do
// nothing) and not to the menu bar's shortcut.
bool Befehlstasten::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt != Leiste_->window() || Ereignis->type() != QEvent::ShortcutOverride) return false;
    QAction* a = Befehl(static_cast<QKeyEvent*>(Ereignis));
    if (!a) return false;
    Ereignis->accept();
    a->trigger();
    return true;
}

}  // namespace tarvel
