#pragma once
// A shown board whose dice throw what the test chooses.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <memory>

#include "board/farbknopf.h"
#include "board/frm_tarvel.h"
#include "board/zugang/zugang.h"
#include "engine/wuerfel.h"
#include "common/schriften.h"
#include "common/twips.h"

namespace tarvel::test {

// Generator values that make the dice show `w`: for each die, the middle of its face's sixth.
inline std::deque<double> Zahlen_fuer(const Wurf& w) {
    std::deque<double> Zahlen;
    for (int d = 1; d <= 3; ++d)
        for (int s = 1; s <= 6; ++s)
            if (Wuerfel_Augen(d, s) == w(d)) Zahlen.push_back((s - 0.5) / 6.0);
    return Zahlen;
}

class Brett_mit_Wuerfeln {
public:
    Brett_mit_Wuerfeln() {
        Schriften_einrichten();
        Zugang_einrichten();
        Brett = std::make_unique<frm_Tarvel>([this] {
            if (Zahlen->empty()) return 0.0;
            const double r = Zahlen->front();
            Zahlen->pop_front();
            return r;
        });
        Brett->show();
        (void)QTest::qWaitForWindowExposed(Brett.get());
    }

    // The next turn throws `w`.
    void Naechster_Wurf(const Wurf& w) {
        for (double r : Zahlen_fuer(w)) Zahlen->push_back(r);
    }

    template <typename T = QWidget>
    T* Element(const QString& Name) const {
        return Brett->findChild<T*>(Name);
    }
    QString Text(const QString& Name) const {
        if (auto* t = Element<QLineEdit>(Name)) return t->text();
        if (auto* l = Element<QLabel>(Name)) return l->text();
        return QStringLiteral("<%1 fehlt>").arg(Name);
    }

    std::shared_ptr<std::deque<double>> Zahlen = std::make_shared<std::deque<double>>();
    std::unique_ptr<frm_Tarvel> Brett;
};

// The colour in the middle of a widget's top left quarter, clear of captions and bevels.
inline QColor Farbe_bei(QWidget* w) {
    const QImage Bild = w->grab().toImage();
    return Bild.pixelColor(Bild.width() / 4, Bild.height() / 4);
}

}  // namespace tarvel::test
