// The program's symbol at every icon size: the same picture, nothing merged by the rounding.

#include <QTest>
#include <QXmlStreamReader>
#include <vector>

#include "board/tarvel_symbol.h"

using namespace tarvel;

namespace {

// Pieces of one colour, counted with diagonal neighbours (so that a letter like V is one piece).
int Stuecke(const QImage& Bild, QColor Farbe) {
    const int N = Bild.width();
    std::vector<bool> gesehen(std::size_t(N * N));
    int Anzahl = 0;
    for (int y0 = 0; y0 < N; ++y0)
        for (int x0 = 0; x0 < N; ++x0) {
            if (gesehen[std::size_t(y0 * N + x0)] || Bild.pixelColor(x0, y0) != Farbe) continue;
            ++Anzahl;
            std::vector<QPoint> offen{{x0, y0}};
            gesehen[std::size_t(y0 * N + x0)] = true;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= N || y >= N || gesehen[std::size_t(y * N + x)]) continue;
                        if (Bild.pixelColor(x, y) != Farbe) continue;
                        gesehen[std::size_t(y * N + x)] = true;
                        offen.push_back({x, y});
                    }
            }
        }
    return Anzahl;
}

}  // namespace

class Symbol_Test : public QObject {
    Q_OBJECT
private slots:
    void jedeGroesseZeigtDasselbeBild_data() {
        QTest::addColumn<int>("Groesse");
        for (int n : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", n) << n;
    }
    // Every area and field keeps its own pixels and every letter stands apart: a rounding that
    // swallowed a gap or a line would join two pieces. At 16 pixels the areas stand alone.
    void jedeGroesseZeigtDasselbeBild() {
        QFETCH(int, Groesse);
        const QImage Bild = Symbol_Bild(Groesse);
        QCOMPARE(Bild.size(), QSize(Groesse, Groesse));
        const bool klein = Groesse < 24;
        struct Bereich {
            Qt::GlobalColor Farbe;
            int Felder;
        };
        const Bereich Bereiche[] = {
            {Qt::magenta, 4}, {Qt::red, 9}, {Qt::black, 3}, {Qt::darkRed, 9}, {Qt::yellow, 7}, {Qt::darkMagenta, 3},
        };
        for (const Bereich& b : Bereiche)
            QCOMPARE(Stuecke(Bild, b.Farbe), klein && b.Farbe != Qt::magenta ? 1 : b.Felder);
        QCOMPARE(Stuecke(Bild, Qt::white), klein ? 0 : 6);  // T A R V E L
        QCOMPARE(Stuecke(Bild, Qt::cyan), 1);               // one board around the areas
        QCOMPARE(Bild.pixelColor(0, 0), QColor(Qt::darkGreen));
    }

    // The window shows the 32-pixel picture, which stays within the 16 colours of its kind.
    void fensterSymbolIstDasBildZu32() {
        const QImage Bild = Symbol_Bild(32);
        QCOMPARE(Tarvel_Symbol().pixmap(32, 32).toImage().convertToFormat(Bild.format()), Bild);
        QSet<QRgb> Farben;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) Farben.insert(Bild.pixel(x, y));
        QVERIFY(Farben.size() <= 16);
    }

    // The scalable symbol is well-formed SVG, sized as drawn.
    void svgIstWohlgeformt() {
        QXmlStreamReader Leser(Symbol_Svg());
        int Rechtecke = 0;
        QString Ansicht;
        while (!Leser.atEnd()) {
            if (Leser.readNext() != QXmlStreamReader::StartElement) continue;
            if (Leser.name() == u"svg") Ansicht = Leser.attributes().value(QStringLiteral("viewBox")).toString();
            if (Leser.name() == u"rect") ++Rechtecke;
        }
        QVERIFY2(!Leser.hasError(), qPrintable(Leser.errorString()));
        QCOMPARE(Ansicht, QStringLiteral("0 0 256 256"));
        QCOMPARE(Rechtecke, int(Symbol_Flaechen(256).size()));
    }
};

QTEST_MAIN(Symbol_Test)
#include "symbol_test.moc"
