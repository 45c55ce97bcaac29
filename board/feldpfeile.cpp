#include "board/feldpfeile.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "board/brettlayout.h"
#include "board/farbknopf.h"

namespace tarvel {

Feldpfeile::Feldpfeile(std::span<Farbknopf* const> Knoepfe, QObject* parent)
    : QObject(parent), Knoepfe_(Knoepfe.begin(), Knoepfe.end()) {
    for (QWidget* k : Knoepfe_) k->installEventFilter(this);
}

// The keypad's arrows count as arrows, with Num Lock off; with a modifier a key is left alone.
bool Feldpfeile::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Ereignis->type() != QEvent::KeyPress) return false;
    const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
    if ((Taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (Taste->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End: break;
        default: return false;
    }
    const auto Hier = std::ranges::find(Knoepfe_, Objekt);
    if (Hier == Knoepfe_.end()) return false;
    const int Ziel = layout::Feldnachbar(static_cast<int>(Hier - Knoepfe_.begin()), static_cast<Qt::Key>(Taste->key()));
    // A key's focus move, which shows the focus frame as Tab does.
    if (Knoepfe_[Ziel] != Objekt) Knoepfe_[Ziel]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace tarvel
