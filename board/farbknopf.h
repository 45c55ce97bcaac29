#pragma once
// A push button that shows its background colour flat and tells which mouse button went down.
// Qt's styles draw a palette colour as a gradient; the board needs the exact colours it names.

#include <QColor>
#include <QPushButton>

namespace tarvel {

class Farbknopf : public QPushButton {
    Q_OBJECT
public:
    explicit Farbknopf(QWidget* parent = nullptr);

    // An invalid colour means the system's button-face colour.
    void Farbe_setzen(const QColor& Farbe);
    QColor Farbe() const;  // the colour actually shown

signals:
    // Every mouse button that goes down on the button, before any click it may become.
    void Maustaste_gedrueckt(Qt::MouseButton Taste);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor Grundfarbe;
};

}  // namespace tarvel
