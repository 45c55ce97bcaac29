#pragma once
// The board's client area: paints the retained drawings and the coloured areas beneath the
// controls, and reports clicks on its free surface.

#include <QWidget>

namespace tarvel {

class Brettflaeche;

class Spielbrett : public QWidget {
    Q_OBJECT
public:
    Spielbrett(const Brettflaeche& Flaeche, QWidget* parent);

signals:
    // A click on a point that no button, text box or label covers.
    void Freie_Flaeche_geklickt();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const Brettflaeche& Flaeche;
};

}  // namespace tarvel
