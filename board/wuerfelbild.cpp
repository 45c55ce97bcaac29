#include "board/wuerfelbild.h"

#include <QLabel>
#include <QPalette>

#include "board/brettflaeche.h"

namespace tarvel {

void Wurf_zeichnen(Brettflaeche& Flaeche, const Wurf& Wurf_alt, const Wurf& Wurf_neu,
                   const std::array<QLabel*, 3>& lbl_w) {
    // All three old faces go before the first new one, so a frame that is taken away and
    // drawn again at the same place ends in the new die's colour.
    for (int i = 1; i <= 3; ++i) {
        const Wuerfelplatz& Platz = Wuerfelplaetze[i - 1];
        Flaeche.Augen_zeichnen(Wurf_alt(i), Platz.x, Platz.y, Flaeche.Hintergrund());
    }
    for (int i = 1; i <= 3; ++i) {
        const Wuerfelplatz& Platz = Wuerfelplaetze[i - 1];
        Flaeche.Augen_zeichnen(Wurf_neu(i), Platz.x, Platz.y, Platz.Farbe);
    }
    for (int i = 1; i <= 3; ++i) {
        QPalette Farben = lbl_w[i - 1]->palette();
        Farben.setColor(QPalette::WindowText, Wuerfelplaetze[i - 1].Farbe);
        lbl_w[i - 1]->setPalette(Farben);
    }
    for (int i = 1; i <= 3; ++i) lbl_w[i - 1]->setText(QString::number(Wurf_neu(i)));
}

}  // namespace tarvel
