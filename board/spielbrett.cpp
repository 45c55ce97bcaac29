#include "board/spielbrett.h"

#include <QMouseEvent>
#include <QPainter>

#include "board/brettflaeche.h"
#include "board/brettlayout.h"
#include "common/twips.h"

namespace tarvel {

Spielbrett::Spielbrett(const Brettflaeche& Flaeche, QWidget* parent)
    : QWidget(parent), Flaeche(Flaeche) {
    setObjectName(QStringLiteral("Spielbrett"));
    setAccessibleName(QStringLiteral("Spielbrett"));
    setFixedSize(Px(layout::Brett_Breite), Px(layout::Brett_Hoehe));
    setAttribute(Qt::WA_OpaquePaintEvent);  // the background and the surface image cover every pixel
}

void Spielbrett::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setClipRegion(e->region());
    // Outside the surface's area nothing is ever drawn: the background is all there is.
    p.fillRect(rect(), Flaeche.Hintergrund());
    p.drawImage(Flaeche.Bereich().topLeft(), Flaeche.Bild());
    // The areas never meet the drawings, so their order does not matter; both lie under the controls.
    p.setPen(palette().color(QPalette::WindowText));
    for (const layout::Form& f : layout::Formen) {
        p.setBrush(f.Fuellung);
        // The outline lies on the rectangle's edge, inside its width and height.
        p.drawRect(Twips_Rechteck(f.Links, f.Oben, f.Breite, f.Hoehe).adjusted(0, 0, -1, -1));
    }
}

void Spielbrett::mousePressEvent(QMouseEvent* e) {
    // Labels ignore the mouse and Qt hands their clicks on to us: those are not the free surface.
    if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr)
        emit Freie_Flaeche_geklickt();
    e->accept();
}

}  // namespace tarvel
