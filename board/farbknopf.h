#pragma once
// A push button that shows its background colour flat and tells which mouse button went down.
// Qt's styles draw a palette colour as a gradient, and their focus frames tint the face; the
// board needs the exact colours it names.

#include <QColor>

#include "board/knopf.h"

namespace tarvel {

class Farbknopf : public Knopf {
    Q_OBJECT
public:
    explicit Farbknopf(QWidget* parent = nullptr);

    // An invalid colour means the system's button-face colour.
    void Farbe_setzen(const QColor& Farbe);
    QColor Farbe() const;  // the colour actually shown
    // Where the dotted focus frame runs, inside the bevel, in logical pixels of the button.
    QRect Fokusrahmen() const { return rect().adjusted(4, 4, -4, -4); }

signals:
    // Every mouse button that goes down on the button, before any click it may become.
    void Maustaste_gedrueckt(Qt::MouseButton Taste);
    // Delete or Backspace pressed on the focused button: the keyboard's right click.
    void Loeschtaste_gedrueckt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor Grundfarbe;
};

}  // namespace tarvel
