#include "board/knopf.h"

#include <QKeyEvent>

namespace tarvel {

namespace {
bool Ist_Eingabetaste(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// The same key event with the Space bar in its place: the button then goes down on the press
// and clicks on the release, holding the key clicks once, and Qt's own rules apply throughout.
QKeyEvent Als_Leertaste(const QKeyEvent* e) {
    return QKeyEvent(e->type(), Qt::Key_Space, e->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     e->isAutoRepeat(), e->count());
}
}  // namespace

Knopf::Knopf(QWidget* parent) : QPushButton(parent) {}

QKeySequence Knopf::Kurztaste() const {
    return text().contains(u'&') ? QKeySequence() : shortcut();
}

void Knopf::keyPressEvent(QKeyEvent* e) {
    if (!Ist_Eingabetaste(e)) return QPushButton::keyPressEvent(e);
    QKeyEvent Leertaste = Als_Leertaste(e);
    QPushButton::keyPressEvent(&Leertaste);
    e->setAccepted(Leertaste.isAccepted());
}

void Knopf::keyReleaseEvent(QKeyEvent* e) {
    if (!Ist_Eingabetaste(e)) return QPushButton::keyReleaseEvent(e);
    QKeyEvent Leertaste = Als_Leertaste(e);
    QPushButton::keyReleaseEvent(&Leertaste);
    e->setAccepted(Leertaste.isAccepted());
}

}  // namespace tarvel
