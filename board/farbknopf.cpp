#include "board/farbknopf.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tarvel {

namespace {
// The classic focus frame: every other pixel of a one-pixel rectangle, in the caption's colour,
// so that all the face around it keeps its exact colour. Whole logical pixels, so that a
// scaled screen shows the same pattern, only larger.
void Fokusrahmen_zeichnen(QPainter& p, const QRect& r, const QColor& Farbe) {
    auto Punkt = [&](int x, int y) {
        if ((x + y) % 2 == 0) p.fillRect(x, y, 1, 1, Farbe);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        Punkt(x, r.top());
        Punkt(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        Punkt(r.left(), y);
        Punkt(r.right(), y);
    }
}
}  // namespace

Farbknopf::Farbknopf(QWidget* parent) : Knopf(parent) {}

void Farbknopf::Farbe_setzen(const QColor& Farbe) {
    if (Farbe == Grundfarbe) return;
    Grundfarbe = Farbe;
    update();
}

QColor Farbknopf::Farbe() const {
    return Grundfarbe.isValid() ? Grundfarbe : palette().color(QPalette::Button);
}

void Farbknopf::mousePressEvent(QMouseEvent* e) {
    emit Maustaste_gedrueckt(e->button());
    if (e->button() == Qt::LeftButton) {
        QPushButton::mousePressEvent(e);
    } else {
        // A push button ignores other buttons and Qt would pass them on to the board,
        // where they would count as a click on the free surface.
        e->accept();
    }
}

void Farbknopf::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
        emit Loeschtaste_gedrueckt();
        e->accept();
        return;
    }
    Knopf::keyPressEvent(e);
}

void Farbknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Farbe());
    // A raised bevel, sunk while pressed, in the palette's light and dark shades.
    qDrawShadePanel(&p, r, palette(), isDown(), 2);

    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r.translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
    }
    // Shown as Qt shows focus frames: once the focus has been moved with the keyboard. The
    // style's own frame would tint the whole face.
    QStyleOption Zustand;
    Zustand.initFrom(this);
    if (hasFocus() && (Zustand.state & QStyle::State_KeyboardFocusChange))
        Fokusrahmen_zeichnen(p, Fokusrahmen(), palette().color(QPalette::ButtonText));
}

}  // namespace tarvel
