#include "board/farbknopf.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace tarvel {

Farbknopf::Farbknopf(QWidget* parent) : QPushButton(parent) {}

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
    if (hasFocus()) {
        QStyleOptionFocusRect Fokus;
        Fokus.initFrom(this);
        Fokus.rect = r.adjusted(4, 4, -4, -4);
        Fokus.backgroundColor = Farbe();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Fokus, &p, this);
    }
}

}  // namespace tarvel
