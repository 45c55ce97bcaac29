// Die faces, their erasure and the emblem on the retained surface.

#include <QLabel>
#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "board/brettflaeche.h"
#include "board/wuerfelbild.h"
#include "zeichnung_pixel.h"

using namespace tarvel;
using namespace tarvel::pruefen;

namespace {

const QColor Weiss(255, 255, 255);

// Pip centres in units of 20 twips from the reference point, written out from the faces'
// pictures rather than taken from the program's table.
std::vector<QPoint> Augen_in_Einheiten(int Wert) {
    const std::vector<QPoint> Raute{{25, 17}, {17, 25}, {25, 33}, {33, 25}};
    const std::vector<QPoint> Sechs{{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}};
    std::vector<QPoint> Gitter;
    for (int y : {17, 25, 33})
        for (int x : {17, 25, 33}) Gitter.emplace_back(x, y);
    const QPoint Mitte(25, 25);
    auto mit_Mitte = [&](std::vector<QPoint> v) { v.push_back(Mitte); return v; };
    switch (Wert) {
    case 1: return {Mitte};
    case 2: return {{20, 20}, {30, 30}};
    case 3: return {{20, 28}, {25, 20}, {30, 28}};
    case 4: return Raute;
    case 5: return mit_Mitte(Raute);
    case 6: return Sechs;
    case 7: return mit_Mitte(Sechs);
    case 8: std::erase(Gitter, Mitte); return Gitter;
    case 9: return Gitter;
    }
    return {};
}

std::vector<QPointF> Augen_in_Twips(int Wert, QPoint Bezug) {
    std::vector<QPointF> v;
    for (QPoint e : Augen_in_Einheiten(Wert)) v.emplace_back(Bezug + e * 20);
    return v;
}

// Points along the four sides of a face's frame.
std::vector<QPointF> Rahmenpunkte(QPoint Bezug) {
    std::vector<QPointF> v;
    for (int t = 240; t <= 760; t += 40) {
        v.emplace_back(Bezug + QPoint(t, 220));
        v.emplace_back(Bezug + QPoint(t, 780));
        v.emplace_back(Bezug + QPoint(220, t));
        v.emplace_back(Bezug + QPoint(780, t));
    }
    return v;
}

QPoint Platz(int Wuerfel) { return {Wuerfelplaetze[Wuerfel - 1].x, Wuerfelplaetze[Wuerfel - 1].y}; }

// The three value labels, at their size and in their font on the board.
struct Etiketten {
    QLabel l1, l2, l3;
    std::array<QLabel*, 3> Zeiger{&l1, &l2, &l3};
    Etiketten() {
        for (QLabel* l : Zeiger) {
                QFont s = l->font();
            s.setPointSize(24);
            l->setFont(s);
        }
    }
};

bool Hat_Pixel_in(const QImage& Bild, QColor Farbe) {
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            if (Bild.pixel(x, y) == Farbe.rgb()) return true;
    return false;
}

}  // namespace

class ZeichnungTest : public QObject {
    Q_OBJECT

private slots:
    void Augenbild_data();
    void Augenbild();
    void Wert_ausserhalb_zeichnet_nichts();
    void Gesicht_nochmals_in_Gruen_hinterlaesst_nichts_data();
    void Gesicht_nochmals_in_Gruen_hinterlaesst_nichts();
    void Wurf_ersetzt_vorigen_Wurf_genau_data();
    void Wurf_ersetzt_vorigen_Wurf_genau();
    void Erster_Wurf_loescht_nichts();
    void Wurf_zeigt_drei_Gesichter_und_Werte_data();
    void Wurf_zeigt_drei_Gesichter_und_Werte();
    void Emblem_data();
    void Emblem();
    void Emblem_Mitte_wird_abgerundet();
};

// Each value: a disc at every centre of its picture, the frame all round, and nothing else
// anywhere on the surface.
void ZeichnungTest::Augenbild_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("Wert");
    for (qreal dpr : {1.0, 2.0})
        for (int w = 1; w <= 9; ++w)
            QTest::addRow("%d bei DPR %g", w, dpr) << dpr << w;
}

void ZeichnungTest::Augenbild() {
    QFETCH(qreal, dpr);
    QFETCH(int, Wert);
    const QColor Farbe(0, 0, 255);
    const QPoint Bezug = Platz((Wert - 1) % 3 + 1);
    Brettflaeche f(Brett, dpr, Gruen);
    f.Augen_zeichnen(Wert, Bezug.x(), Bezug.y(), Farbe);
    const QImage& Bild = f.Bild();

    // Each pip a full disc of radius 60: its centre and, a pixel inside its rim, four points.
    const qreal Pixel_in_Twips = Twips_je_Pixel / dpr;
    const qreal r = Augenradius - Pixel_in_Twips;
    const auto Augen = Augen_in_Twips(Wert, Bezug);
    for (QPointF a : Augen)
        for (QPointF d : {QPointF(0, 0), QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)})
            QCOMPARE(Farbe_bei(Bild, a + d), Farbe);
    for (QPointF r : Rahmenpunkte(Bezug)) QVERIFY2(Farbe_nahe(Bild, r, Farbe), qPrintable(QStringLiteral("Rahmen bei %1,%2").arg(r.x()).arg(r.y())));

    // Everything more than a pixel and a half away from the frame, and more than a device
    // pixel outside every disc, is green. A disc of radius 60 with its outline reaches half
    // a (logical) pixel further.
    const qreal Rand = 1.5 * Pixel_in_Twips;
    const qreal Aussenradius = Augenradius + Twips_je_Pixel / 2.0 + Pixel_in_Twips;
    const QRectF Rahmen(Bezug + QPoint(Rahmen_Anfang, Rahmen_Anfang), Bezug + QPoint(Rahmen_Ende, Rahmen_Ende));
    const QRectF Innen = Rahmen.adjusted(Rand, Rand, -Rand, -Rand);
    const QRectF Aussen = Rahmen.adjusted(-Rand, -Rand, Rand, Rand);
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) {
            const QPointF m = Mitte_in_Twips(Bild, x, y);
            bool frei = !Aussen.contains(m);
            if (Innen.contains(m)) {
                frei = true;
                for (QPointF a : Augen)
                    if (std::hypot(m.x() - a.x(), m.y() - a.y()) <= Aussenradius) frei = false;
            }
            if (frei && Bild.pixel(x, y) != Gruen.rgb())
                QFAIL(qPrintable(QStringLiteral("Pixel %1,%2 (Twips %3,%4) ist %5")
                                     .arg(x).arg(y).arg(m.x()).arg(m.y()).arg(Bild.pixelColor(x, y).name())));
        }
}

void ZeichnungTest::Wert_ausserhalb_zeichnet_nichts() {
    const Brettflaeche Leer(Brett, 1, Gruen);
    for (int Wert : {0, -1, 10, 32767}) {
        Brettflaeche f(Brett, 1, Gruen);
        f.Augen_zeichnen(Wert, 8550, 4500, Weiss);
        QVERIFY2(f.Bild() == Leer.Bild(), qPrintable(QString::number(Wert)));
    }
}

void ZeichnungTest::Gesicht_nochmals_in_Gruen_hinterlaesst_nichts_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("DPR 1") << 1.0;
    QTest::newRow("DPR 1.5") << 1.5;
    QTest::newRow("DPR 2") << 2.0;
}

void ZeichnungTest::Gesicht_nochmals_in_Gruen_hinterlaesst_nichts() {
    QFETCH(qreal, dpr);
    const Brettflaeche Leer(Brett, dpr, Gruen);
    for (int Wert = 1; Wert <= 9; ++Wert)
        for (int d = 1; d <= 3; ++d) {
            Brettflaeche f(Brett, dpr, Gruen);
            const QPoint b = Platz(d);
            f.Augen_zeichnen(Wert, b.x(), b.y(), Wuerfelplaetze[d - 1].Farbe);
            QVERIFY(f.Bild() != Leer.Bild());
            f.Augen_zeichnen(Wert, b.x(), b.y(), f.Hintergrund());
            QVERIFY2(f.Bild() == Leer.Bild(), qPrintable(QStringLiteral("Wert %1, Wuerfel %2").arg(Wert).arg(d)));
        }
}

// A turn's faces over the previous turn's must look exactly like the same faces on a bare
// surface: every old pip gone, shared frames in the new colours.
void ZeichnungTest::Wurf_ersetzt_vorigen_Wurf_genau_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Wurf>("Vorher");
    QTest::addColumn<Wurf>("Nachher");
    for (qreal dpr : {1.0, 2.0}) {
        QTest::addRow("alle anders, DPR %g", dpr) << dpr << Wurf{{9, 8, 7}} << Wurf{{1, 3, 2}};
        QTest::addRow("gleiche Werte, DPR %g", dpr) << dpr << Wurf{{5, 5, 4}} << Wurf{{5, 5, 4}};
        QTest::addRow("teils gleich, DPR %g", dpr) << dpr << Wurf{{6, 9, 3}} << Wurf{{7, 9, 8}};
    }
}

void ZeichnungTest::Wurf_ersetzt_vorigen_Wurf_genau() {
    QFETCH(qreal, dpr);
    QFETCH(Wurf, Vorher);
    QFETCH(Wurf, Nachher);
    Etiketten e;
    Brettflaeche f(Brett, dpr, Gruen);
    Wurf_zeichnen(f, Wurf{}, Vorher, e.Zeiger);
    Wurf_zeichnen(f, Vorher, Nachher, e.Zeiger);

    Brettflaeche Erwartet(Brett, dpr, Gruen);
    Wurf_zeichnen(Erwartet, Wurf{}, Nachher, e.Zeiger);
    QVERIFY(f.Bild() == Erwartet.Bild());
}

// Before the first turn the previous throw is 0, 0, 0: whatever is there must stay.
void ZeichnungTest::Erster_Wurf_loescht_nichts() {
    Etiketten e;
    Brettflaeche f(Brett, 1, Gruen);
    for (int d = 1; d <= 3; ++d) f.Augen_zeichnen(9, Platz(d).x(), Platz(d).y(), Weiss);
    Wurf_zeichnen(f, Wurf{}, Wurf{{1, 1, 1}}, e.Zeiger);
    for (int d = 1; d <= 3; ++d) {
        const auto Neun = Augen_in_Twips(9, Platz(d));
        for (QPointF a : Neun)
            if (a != Augen_in_Twips(1, Platz(d)).front()) QCOMPARE(Farbe_bei(f.Bild(), a), Weiss);
    }
}

void ZeichnungTest::Wurf_zeigt_drei_Gesichter_und_Werte_data() {
    QTest::addColumn<Wurf>("w");
    QTest::newRow("drei Werte") << Wurf{{7, 3, 2}};
    QTest::newRow("zweimal 5") << Wurf{{5, 5, 4}};
    QTest::newRow("zweimal 9, einmal 8") << Wurf{{9, 9, 8}};
}

void ZeichnungTest::Wurf_zeigt_drei_Gesichter_und_Werte() {
    QFETCH(Wurf, w);
    Etiketten e;
    Brettflaeche f(Brett, 1, Gruen);
    Wurf_zeichnen(f, Wurf{}, w, e.Zeiger);

    for (int d = 1; d <= 3; ++d) {
        const QColor Farbe = Wuerfelplaetze[d - 1].Farbe;
        for (QPointF a : Augen_in_Twips(w(d), Platz(d))) QCOMPARE(Farbe_bei(f.Bild(), a), Farbe);
        for (QPointF r : Rahmenpunkte(Platz(d))) QVERIFY(Farbe_nahe(f.Bild(), r, Farbe));

        QLabel* l = e.Zeiger[d - 1];
        QCOMPARE(l->text(), QString::number(w(d)));
        QCOMPARE(l->palette().color(l->foregroundRole()), Farbe);
        QVERIFY2(Hat_Pixel_in(l->grab().toImage(), Farbe), "the value is not shown in its die's colour");
    }
    QCOMPARE(Wuerfelplaetze[0].Farbe, QColor(0, 0, 255));
    QCOMPARE(Wuerfelplaetze[1].Farbe, QColor(255, 0, 0));
    QCOMPARE(Wuerfelplaetze[2].Farbe, QColor(0, 0, 0));
}

// The emblem sampled where each stroke must be, and where a stroke must not be: on the
// right side of the triangle, and where the arc would run if it went the wrong way round.
// Points are in units of R about the centre, y downwards; h = R * sqrt(3).
void ZeichnungTest::Emblem_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPoint>("Mitte");
    QTest::addColumn<int>("R");
    QTest::newRow("Brett, DPR 1") << 1.0 << QPoint(10700, 6750) << 200;
    QTest::newRow("Brett, DPR 2") << 2.0 << QPoint(10700, 6750) << 200;
    QTest::newRow("gross, DPR 1") << 1.0 << QPoint(4000, 3500) << 600;
}

void ZeichnungTest::Emblem() {
    QFETCH(qreal, dpr);
    QFETCH(QPoint, Mitte);
    QFETCH(int, R);
    const QColor Farbe(0, 0, 0);
    Brettflaeche f(Brett, dpr, Gruen);
    f.Emblem_zeichnen(Mitte.x(), Mitte.y(), R, 0, 0, 0);

    const double h = std::sqrt(3.0);
    const QPointF Ecke(-h, 1);  // lower left corner, centre of the arc
    auto Bogen = [&](double Grad) {
        const double a = Grad * std::numbers::pi / 180;
        return Ecke + QPointF(h * std::cos(a), -h * std::sin(a));
    };
    auto Rechte_Seite = [&](double t) { return QPointF(h * (1 - t), 1 - 3 * t); };

    struct Probe {
        const char* Was;
        QPointF Punkt;
        bool gezeichnet;
    };
    const Probe Proben[] = {
        {"Kreis oben", {0, -1}, true},
        {"Kreis links unten", {-0.866, 0.5}, true},
        {"Kreis rechts unten", {0.866, 0.5}, true},
        {"Basis links", {-1.3, 1}, true},
        {"Basis rechts", {1.3, 1}, true},
        {"linke Seite unten", {-1.299, 0.25}, true},
        {"linke Seite oben", {-0.346, -1.4}, true},
        {"Pfeilschaft", {0.625, -1.0825}, true},
        {"Pfeilspitze, Strich 1", {0.75 - h / 4, -0.75 * h + 0.125}, true},
        {"Pfeilspitze, Strich 2", {0.75 + h / 50, -0.75 * h + 0.4}, true},
        {"Bogen bei -25 Grad", Bogen(-25), true},
        {"Bogen bei 30 Grad", Bogen(30), true},
        {"Bogen bei 85 Grad", Bogen(85), true},
        {"Bogen nicht vor 5.6 rad", Bogen(-50), false},
        {"Bogen nicht nach 1.58 rad", Bogen(105), false},
        {"Bogen nicht links herum", Bogen(180), false},
        {"Bogen nicht unten herum", Bogen(270), false},
        {"rechte Seite 0.1", Rechte_Seite(0.1), false},
        {"rechte Seite 0.2", Rechte_Seite(0.2), false},
        {"rechte Seite 0.3", Rechte_Seite(0.3), false},
        {"rechte Seite 0.85", Rechte_Seite(0.85), false},
        {"rechte Seite 0.9", Rechte_Seite(0.9), false},
        {"Mitte", {0, 0}, false},
    };
    for (const Probe& p : Proben) {
        const QPointF Twips = QPointF(Mitte) + p.Punkt * R;
        const bool ok = p.gezeichnet ? Farbe_nahe(f.Bild(), Twips, Farbe) : Nur_Farbe_nahe(f.Bild(), Twips, Gruen);
        QVERIFY2(ok, p.Was);
    }
}

// The centre is cut down to whole twips, not rounded: 10694.6 must land where 10694 does.
// Near a pixel boundary (10695 is 713 pixels) rounding would move the figure.
void ZeichnungTest::Emblem_Mitte_wird_abgerundet() {
    auto Bild = [](float X, float Y) {
        Brettflaeche f(Brett, 1, Gruen);
        f.Emblem_zeichnen(X, Y, 200, 0, 0, 0);
        return f.Bild();
    };
    QVERIFY(Bild(10694.6f, 6749.7f) == Bild(10694, 6749));
    QVERIFY(Bild(10694.6f, 6749.7f) != Bild(10695, 6750));
}

QTEST_MAIN(ZeichnungTest)
#include "zeichnung_test.moc"
