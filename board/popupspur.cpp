#include "board/popupspur.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

namespace tarvel {

Popupspur::Popupspur(const QWidget& Fenster) : Fenster(Fenster) {
    // Qt makes the tooltips and menus itself; only an application-wide filter sees them all.
    qApp->installEventFilter(this);
}

bool Popupspur::Nur_unter_Popups(const QRegion& Freigelegt) {
    const bool Nur_Popups = !Freigelegt.isEmpty() && Freigelegt.subtracted(Spur).isEmpty();
    Spur -= Freigelegt;
    return Nur_Popups;
}

bool Popupspur::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    const QEvent::Type Art = Ereignis->type();
    if (Art != QEvent::Hide && Art != QEvent::Move && Art != QEvent::Resize) return false;
    auto* Popup = qobject_cast<QWidget*>(Objekt);
    if (!Popup || !Popup->isWindow()) return false;
    if (Popup->windowType() != Qt::ToolTip && Popup->windowType() != Qt::Popup) return false;
    if (Art != QEvent::Hide && !Popup->isVisible()) return false;  // a hidden one covers nothing
    // What the pop-up covered until now: a tooltip that follows the mouse to the next field
    // moves and uncovers its old place without hiding. A top-level position is on the screen.
    switch (Art) {
        case QEvent::Hide: Merken(Popup->geometry()); break;
        case QEvent::Move: Merken({static_cast<QMoveEvent*>(Ereignis)->oldPos(), Popup->size()}); break;
        default: Merken({Popup->pos(), static_cast<QResizeEvent*>(Ereignis)->oldSize()}); break;
    }
    return false;
}

void Popupspur::Merken(const QRect& Global) {
    // One pixel more all round: at a fractional scale the exposed pixels may round outwards.
    const QRect Lokal = QRect(Fenster.mapFromGlobal(Global.topLeft()), Global.size()).adjusted(-1, -1, 1, 1);
    Spur += Lokal & Fenster.rect();
}

}  // namespace tarvel
