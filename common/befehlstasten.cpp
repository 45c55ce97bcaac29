#include "common/befehlstasten.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>

namespace tarvel {

Befehlstasten::Befehlstasten(QMenuBar* Leiste) : QObject(Leiste), Leiste_(Leiste) {
    Leiste->window()->installEventFilter(this);  // where the keys go while no control has the focus
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Neu) { Beobachten(Neu); });
    Beobachten(QApplication::focusWidget());
}

QAction* Befehlstasten::Befehl(const QKeyEvent* Taste) const {
    const QKeySequence Gedrueckt(Taste->keyCombination());
    if (Leiste_->isEnabled())
        for (QAction* a : Leiste_->actions())
            if (!a->menu() && a->isEnabled() && a->isVisible() && QKeySequence::mnemonic(a->text()) == Gedrueckt)
                return a;
    for (QAction* a : Leiste_->window()->actions())
        if (a->isEnabled() && a->shortcuts().contains(Gedrueckt)) return a;
    return nullptr;
}

// The menu bar keeps its own keys while it has the focus (its letters pick its entries).
void Befehlstasten::Beobachten(QWidget* w) {
    if (Fokus_) Fokus_->removeEventFilter(this);
    const bool Eigen = w && w->window() == Leiste_->window() && w != Leiste_->window() && !qobject_cast<QMenuBar*>(w);
    Fokus_ = Eigen ? w : nullptr;
    if (Fokus_) Fokus_->installEventFilter(this);
}

// A key first goes to the control with the focus as a question: does a control want it for
// itself, or may it run a shortcut? The command's key is taken here, so that no shortcut fires
// (and no text box takes it as typed), and it runs when the key itself arrives: after the
// screen reader has seen it.
bool Befehlstasten::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    const bool Frage = Ereignis->type() == QEvent::ShortcutOverride;
    if ((!Frage && Ereignis->type() != QEvent::KeyPress) || (Objekt != Fokus_ && Objekt != Leiste_->window()))
        return false;
    QAction* a = Befehl(static_cast<QKeyEvent*>(Ereignis));
    if (!a) return false;
    if (Frage) {
        Ereignis->accept();
    } else {
        a->trigger();
    }
    return true;
}

}  // namespace tarvel
