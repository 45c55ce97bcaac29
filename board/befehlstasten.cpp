#include "board/befehlstasten.h"

#include <QAction>
#include <QApplication>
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

void Befehlstasten::Nicht_mehr_warten() {
    if (Ziel_ && Ziel_ != Leiste_->window()) Ziel_->removeEventFilter(this);
    Ziel_ = nullptr;
}

// Before a key goes to the control with the focus, Qt asks whether a control wants it for
// itself, from that control up to its window. The window takes a command's key here, so that
// the menu bar's shortcut does not fire, and then waits for the key at the control: it gets
// there once the screen reader has seen it (and before the control can take it for itself).
bool Befehlstasten::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Ereignis->type() == QEvent::ShortcutOverride && Objekt == Leiste_->window()) {
        Nicht_mehr_warten();
        if (!Befehl(static_cast<QKeyEvent*>(Ereignis))) return false;
        Ereignis->accept();
        QWidget* Fokus = QApplication::focusWidget();
        Ziel_ = Fokus && Fokus->window() == Leiste_->window() ? static_cast<QObject*>(Fokus) : Leiste_->window();
        if (Ziel_ != Leiste_->window()) Ziel_->installEventFilter(this);
        return true;
    }
    if (Ereignis->type() == QEvent::KeyPress && Objekt == Ziel_) {
        QAction* a = Befehl(static_cast<QKeyEvent*>(Ereignis));
        Nicht_mehr_warten();
        if (!a) return false;
        a->trigger();
        return true;
    }
    return false;
}

}  // namespace tarvel
