// The throw history, the turn number and the frequency chart, on real boxes and a surface.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <memory>

#include "board/brettflaeche.h"
#include "board/brettlayout.h"
#include "board/statistik.h"
#include "board/wuerfelbild.h"
#include "zeichnung_pixel.h"

using namespace tarvel;
using namespace tarvel::pruefen;

namespace {

const QColor Schwarz(0, 0, 0);

QColor Balkenfarbe(int Wert) { return QColor(20 * Wert, 0, 0); }
int Balken_x(int Wert) { return 8720 + 90 * Wert; }

// The controls of the board that the history writes, without the board around them.
struct Tafel {
    QWidget Fenster;
    QLabel* lbl_scala = new QLabel(&Fenster);
    QLineEdit* txt_Spiel_Nr = new QLineEdit(&Fenster);
    Verlaufskaesten Txt_Wurf{};
    Brettflaeche Flaeche;
    std::unique_ptr<Statistik> Stat;

    explicit Tafel(qreal dpr = 1, QRect Bereich = QRect(QPoint(0, 0), Brett)) : Flaeche(Bereich, dpr, Gruen) {
        for (int r = 1; r <= 7; ++r)
            for (int i = 1; i <= 3; ++i) {
                auto* t = new QLineEdit(&Fenster);
                t->setGeometry(664 + 24 * (i - 1), 104 + 24 * (r - 1), 17, 19);
                t->setAlignment(Qt::AlignCenter);
                Txt_Wurf[r - 1][i - 1] = t;
            }
        Stat = std::make_unique<Statistik>(Flaeche, lbl_scala, txt_Spiel_Nr, Txt_Wurf);
        Stat->Verlauf_leeren();
    }

    // Row r as the three box texts run together, e.g. "345"; "" when the row is empty.
    QString Reihe(int r) const {
        QString s;
        for (QLineEdit* t : Txt_Wurf[r - 1]) s += t->text();
        return s;
    }

    // The row whose three boxes carry the highlight, 0 for none; -1 if the colours are mixed
    // or a box is neither white nor highlighted.
    int Hervorgehoben() const {
        int Zeile = 0;
        for (int r = 1; r <= 7; ++r) {
            int neu = 0;
            for (QLineEdit* t : Txt_Wurf[r - 1]) {
                if (Kastenfarbe(t) == Kasten_Neu) ++neu;
                else if (Kastenfarbe(t) != Kasten_Weiss) return -1;
            }
            if (neu == 3 && Zeile == 0) Zeile = r;
            else if (neu != 0) return -1;
        }
        return Zeile;
    }

    // Stands in for the turns that took value v to n: the counter and its bar.
    void Zaehler_vorgeben(int v, std::int16_t n) {
        Stat->Haeufigkeit_setzen(v, n);
        Flaeche.Linie(Balken_x(v), 3800, Balken_x(v), 3800 - 100 * n, Balkenfarbe(v));
    }
};

// Turn k throws k, k + 1, k + 2 (over 9 back to 1), so each row and each column tells
// which turn and which die it came from.
Wurf Wurf_von_Zug(int k) {
    auto v = [](int n) { return static_cast<std::int16_t>((n - 1) % 9 + 1); };
    return Wurf{{v(k), v(k + 1), v(k + 2)}};
}

}  // namespace

class StatistikTest : public QObject {
    Q_OBJECT

private slots:
    void Verlauf_nach_Zuegen_data();
    void Verlauf_nach_Zuegen();
    void Fuellen_laesst_die_anderen_Reihen_stehen();
    void Neues_Spiel_leert_nur_die_Kaesten();
    void Hervorhebung_ist_zu_sehen();
    void Achsen_data();
    void Achsen();
    void Balken_data();
    void Balken();
    void Zeichenbereich_fasst_jede_Zeichnung_data();
    void Zeichenbereich_fasst_jede_Zeichnung();
};

void StatistikTest::Verlauf_nach_Zuegen_data() {
    QTest::addColumn<int>("Zuege");
    QTest::addColumn<QStringList>("Reihen");  // rows 1 (top) to 7
    QTest::addColumn<int>("Hervorgehoben");
    QTest::newRow("Zug 1") << 1 << QStringList{"", "", "", "", "", "", "123"} << 7;
    QTest::newRow("Zug 3") << 3 << QStringList{"", "", "", "", "345", "234", "123"} << 5;
    QTest::newRow("Zug 7") << 7 << QStringList{"789", "678", "567", "456", "345", "234", "123"} << 1;
    QTest::newRow("Zug 8") << 8 << QStringList{"891", "789", "678", "567", "456", "345", "234"} << 1;
    QTest::newRow("Zug 9") << 9 << QStringList{"912", "891", "789", "678", "567", "456", "345"} << 1;
    QTest::newRow("Zug 16") << 16 << QStringList{"789", "678", "567", "456", "345", "234", "123"} << 1;
}

void StatistikTest::Verlauf_nach_Zuegen() {
    QFETCH(int, Zuege);
    QFETCH(QStringList, Reihen);
    QFETCH(int, Hervorgehoben);
    Tafel t;
    for (int k = 1; k <= Zuege; ++k) t.Stat->Nachfuehren(k, Wurf_von_Zug(k));

    for (int r = 1; r <= 7; ++r) QCOMPARE(t.Reihe(r), Reihen[r - 1]);
    QCOMPARE(t.Hervorgehoben(), Hervorgehoben);
    QCOMPARE(t.txt_Spiel_Nr->text(), QString::number(Zuege));
    QCOMPARE(t.lbl_scala->text(), QStringLiteral("123456789"));
}

// While the grid fills, a turn writes its own row only: what stands elsewhere stays.
void StatistikTest::Fuellen_laesst_die_anderen_Reihen_stehen() {
    Tafel t;
    t.Stat->Nachfuehren(1, Wurf_von_Zug(1));
    t.Txt_Wurf[0][1]->setText(QStringLiteral("x"));
    t.Stat->Nachfuehren(2, Wurf_von_Zug(2));
    QCOMPARE(t.Txt_Wurf[0][1]->text(), QStringLiteral("x"));
    QCOMPARE(t.Reihe(7), QStringLiteral("123"));
}

// A new game empties and whitens the boxes, and nothing of the old game comes back; the
// counters and the chart carry over.
void StatistikTest::Neues_Spiel_leert_nur_die_Kaesten() {
    Tafel t;
    for (int k = 1; k <= 9; ++k) t.Stat->Nachfuehren(k, Wurf_von_Zug(k));
    const QImage Diagramm = t.Flaeche.Bild();
    const std::int16_t Fuenfer = t.Stat->Haeufigkeit(5);

    t.Stat->Verlauf_leeren();
    for (int r = 1; r <= 7; ++r) QCOMPARE(t.Reihe(r), QString());
    QCOMPARE(t.Hervorgehoben(), 0);
    QVERIFY(t.Flaeche.Bild() == Diagramm);
    QCOMPARE(t.Stat->Haeufigkeit(5), Fuenfer);

    t.Stat->Nachfuehren(1, Wurf{{4, 4, 4}});
    t.Stat->Nachfuehren(2, Wurf{{6, 6, 6}});
    for (int r = 1; r <= 5; ++r) QCOMPARE(t.Reihe(r), QString());
    QCOMPARE(t.Reihe(6), QStringLiteral("666"));
    QCOMPARE(t.Reihe(7), QStringLiteral("444"));
    QCOMPARE(t.Hervorgehoben(), 6);
    QCOMPARE(t.Stat->Haeufigkeit(5), Fuenfer);
}

// The box colour must show as it is, not as a shaded variant of it.
void StatistikTest::Hervorhebung_ist_zu_sehen() {
    Tafel t;
    t.Stat->Nachfuehren(1, Wurf_von_Zug(1));
    for (auto [Kasten, Farbe] : {std::pair{t.Txt_Wurf[6][0], Kasten_Neu}, std::pair{t.Txt_Wurf[5][0], Kasten_Weiss}}) {
        const QImage Bild = Kasten->grab().toImage();
        const int d = qRound(3 * Bild.devicePixelRatio());  // inside the frame, left of the digit
        QCOMPARE(Bild.pixelColor(d, d), Farbe);
        QCOMPARE(Bild.pixelColor(d, Bild.height() - 1 - d), Farbe);
    }
}

// Axes, ticks and grid lines after the first turn, on a chart area that was bare before.
void StatistikTest::Achsen_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("DPR 1") << 1.0;
    QTest::newRow("DPR 2") << 2.0;
}

void StatistikTest::Achsen() {
    QFETCH(qreal, dpr);
    Tafel t(dpr);
    struct Probe {
        const char* Was;
        QPoint Punkt;
        bool gezeichnet;
    };
    // Away from the bars of 1, 2 and 3, which this turn draws.
    const Probe Proben[] = {
        {"x-Achse links", {8660, 3800}, true},
        {"x-Achse rechts", {9590, 3800}, true},
        {"x-Achse endet links", {8600, 3800}, false},
        {"x-Achse endet rechts", {9650, 3800}, false},
        {"y-Achse oben", {8720, 1520}, true},
        {"y-Achse unten", {8720, 3840}, true},
        {"y-Achse endet oben", {8720, 1450}, false},
        {"y-Achse endet unten", {8720, 3900}, false},
        {"x-Strich 5", {9170, 3770}, true},
        {"x-Strich 9", {9530, 3770}, true},
        {"zwischen x-Strichen", {9215, 3770}, false},
        {"y-Strich 1", {8750, 3710}, true},
        {"y-Strich 7", {8750, 3170}, true},
        {"y-Strich 25", {8750, 1550}, true},
        {"Gitterlinie 5", {9500, 3350}, true},
        {"Gitterlinie 20", {9500, 2000}, true},
        {"Gitterlinie 25", {8680, 1550}, true},
        {"kein Gitter bei Strich 21", {9500, 1910}, false},
        {"kein Gitter links vom Strich 7", {8680, 3170}, false},
    };
    for (const Probe& p : Proben) QVERIFY2(Nur_Farbe_nahe(t.Flaeche.Bild(), p.Punkt, Gruen), p.Was);
    t.Stat->Nachfuehren(1, Wurf{{1, 2, 3}});
    for (const Probe& p : Proben) {
        const bool ok = p.gezeichnet ? Farbe_nahe(t.Flaeche.Bild(), p.Punkt, Schwarz)
                                     : Nur_Farbe_nahe(t.Flaeche.Bild(), p.Punkt, Gruen);
        QVERIFY2(ok, p.Was);
    }
}

// One value v with a given counter comes up; the 9, not thrown, stands at 7 throughout.
void StatistikTest::Balken_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("Vorher");
    QTest::addColumn<Wurf>("w");
    QTest::addColumn<int>("Nachher");
    for (qreal dpr : {1.0, 2.0}) {
        QTest::addRow("20 und zwei Wuerfel, DPR %g", dpr) << dpr << 20 << Wurf{{5, 5, 3}} << 22;
        QTest::addRow("21 und ein Wuerfel, DPR %g", dpr) << dpr << 21 << Wurf{{5, 1, 2}} << 1;
        QTest::addRow("21 und zwei Wuerfel, DPR %g", dpr) << dpr << 21 << Wurf{{5, 5, 3}} << 2;
        QTest::addRow("0 und ein Wuerfel, DPR %g", dpr) << dpr << 0 << Wurf{{5, 1, 2}} << 1;
    }
}

void StatistikTest::Balken() {
    QFETCH(qreal, dpr);
    QFETCH(int, Vorher);
    QFETCH(Wurf, w);
    QFETCH(int, Nachher);
    const int v = 5;
    Tafel t(dpr);
    t.Zaehler_vorgeben(v, static_cast<std::int16_t>(Vorher));
    t.Zaehler_vorgeben(9, 7);
    t.Stat->Nachfuehren(1, w);
    const QImage& Bild = t.Flaeche.Bild();
    const qreal Pixel = Twips_je_Pixel / dpr;

    QCOMPARE(int(t.Stat->Haeufigkeit(v)), Nachher);
    const int Oben = 3800 - 100 * Nachher;
    for (qreal y = Oben + 2 * Pixel; y < 3800 - 2 * Pixel; y += Pixel)
        QVERIFY2(Nur_Farbe_nahe(Bild, QPointF(Balken_x(v), y), Balkenfarbe(v), 0), qPrintable(QString::number(y)));
    QVERIFY(Farbe_nahe(Bild, QPointF(Balken_x(v), Oben), Balkenfarbe(v)));

    if (Nachher < Vorher) {
        // The old bar is gone, grid crossings included, up to its old top.
        for (qreal y = Oben - 2 * Pixel; y > 3800 - 100 * Vorher; y -= Pixel)
            QVERIFY2(Nur_Farbe_nahe(Bild, QPointF(Balken_x(v), y), Gruen, 0), qPrintable(QString::number(y)));
        // Until the next turn draws the axes again.
        t.Stat->Nachfuehren(2, Wurf{{1, 3, 2}});
        QVERIFY(Farbe_nahe(t.Flaeche.Bild(), QPointF(Balken_x(v), 2000), Schwarz));
    } else {
        for (qreal y = Oben - 2 * Pixel; y > 1500; y -= Pixel)
            QVERIFY(!Farbe_nahe(Bild, QPointF(Balken_x(v), y), Balkenfarbe(v), 0));
    }

    QCOMPARE(int(t.Stat->Haeufigkeit(9)), 7);
    QVERIFY(Farbe_nahe(t.Flaeche.Bild(), QPointF(Balken_x(9), 3100), Balkenfarbe(9)));
    QVERIFY(Nur_Farbe_nahe(t.Flaeche.Bild(), QPointF(Balken_x(9), 2800), Gruen));
}

void StatistikTest::Zeichenbereich_fasst_jede_Zeichnung_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

// The board keeps its surface only for the strip that the drawings reach. Everything that the
// chart (at its tallest), the die faces and the emblem draw on a whole surface lies in that
// strip, and a surface of the strip alone holds the same pixels there.
void StatistikTest::Zeichenbereich_fasst_jede_Zeichnung() {
    QFETCH(qreal, dpr);
    const QRect Streifen = layout::Zeichenbereich();
    Tafel Voll(dpr), Teil(dpr, Streifen);
    for (Tafel* t : {&Voll, &Teil}) {
        t->Stat->Nachfuehren(1, Wurf{{1, 2, 3}});
        for (int v = 1; v <= 9; ++v) t->Zaehler_vorgeben(v, 22);
        for (const Wuerfelplatz& p : Wuerfelplaetze)
            for (int Wert = 1; Wert <= 9; ++Wert) t->Flaeche.Augen_zeichnen(Wert, p.x, p.y, p.Farbe);
        t->Flaeche.Emblem_zeichnen(layout::Emblem_X, layout::Emblem_Y, layout::Emblem_R, 0, 0, 0);
    }

    QImage Aussen = Voll.Flaeche.Bild();
    QPainter(&Aussen).fillRect(Streifen, Gruen);
    QVERIFY2(Aussen == Brettflaeche(Brett, dpr, Gruen).Bild(), "a drawing reaches out of the strip");

    QImage Innen = Voll.Flaeche.Bild().copy(QRect(Streifen.topLeft() * dpr, Streifen.size() * dpr));
    Innen.setDevicePixelRatio(dpr);
    QVERIFY(Innen != Brettflaeche(Streifen, dpr, Gruen).Bild());  // there is something to compare
    QVERIFY(Innen == Teil.Flaeche.Bild());
}

QTEST_MAIN(StatistikTest)
#include "statistik_test.moc"
