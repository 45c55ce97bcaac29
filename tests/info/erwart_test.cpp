// The expectation table: 83 labels, each with its name, place, caption, font and alignment.
// The expected layout is written out here row by row, apart from the window's own table,
// so that a slip in either one shows.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "info/frm_erwart.h"
#include "common/twips.h"
#include "common/schriften.h"

using namespace tarvel;

namespace {

// The four font kinds told apart in jedesLabel: MS Sans Serif 8.25 plain, 12 bold, 8.25 bold, and
// Small Fonts 6 plain.
enum class Art { Normal, Titel, Fett, Klein };

struct Erwartet {
    QString Name;
    // Kept in twips as the layout is written, and turned into pixels by Twips_Rechteck only when
    // compared.
    QRect Twips;
    QString Text;
    Art Schrift;
    bool Zentriert;
};

// Rows: 12 chance rows × 3 labels, 3 remark labels, 8 outcome rows × 5, 2 totals and 2 conclusion
// labels make 36 + 3 + 40 + 2 + 2 = 83.
QList<Erwartet> Tabelle() {
    QList<Erwartet> t;

    // The chance table: three columns; the first is wider in some rows.
    struct Zeile1 {
        // The top in twips. 240 marks the header row, the only one given the title font.
        int Oben;
        int Breite1;
        QString Name;
        // The number of the row's first label. Both rows named lbl_Sum_2_W start differently, so
        // they give (1)–(3) and (4)–(6).
        int Erster;
        QString Texte[3];
    };
    const Zeile1 Zone1[] = {
        {240, 2295, "lbl_Erwart", 1, {"Chancen für:", "Formel:", "Wahrsch.:"}},
        {720, 2895, "lbl_eine_Zahl", 1, {"eine Zahl", "1 - (5/6 *5/6) = 11/36", "0,30555"}},
        {960, 2895, "lbl_ein_best_Pasch", 1, {"ein bestimmter Pasch", "1/6 * 1/6 = 1/36", "0,02778"}},
        {1200, 2895, "lbl_irgend_ein_Pasch", 1, {"irgendein Pasch", "1/6 + 1/2 * 1/6 = 1/4", "0,25"}},
        {1560, 2895, "lbl_2_Z_in_1_Reihe", 1, {"Zwei Zahlen in einer Reihe", "1/6 * 1/6 * 6 = 1/6", "0,16667"}},
        {1800, 2895, "lbl_2_Z_in_1_Spalte", 1, {"Zwei Zahlen in einer Spalte", "9 * 1/6 * 1/6 * 6/6 = 1/4", "0,25"}},
        {2160, 2415, "lbl_Sum_2_W", 1, {"Summe 2er Würfel \"=3\", \"=17\"", "3 * 6/216 = 1/12", "0,08333"}},
        {2400, 2295, "lbl_Sum_2_W", 4, {"Summe 2er Würfel \"=5\", \"=15\"", "6 * 6/216 = 1/6", "0,16667"}},
        {2760, 2295, "lbl_Sum_3_W", 1, {"Summe 3er Würfel \"<15\", \">15\"", "101/216", "0,46759"}},
        {3000, 2295, "lbl_Sum_3_W", 4, {"Summe 3er Würfel \"=15\"", "14/216", "0,06481"}},
        {3360, 2295, "lbl_Sequ", 1, {"Sequenzen: 123, ..., 789", "1/216 + 1/216 = 1/108", "0,00926"}},
        {3720, 2295, "lbl_Tin", 1, {"Tinn:  112, 224, 336", "1/216", "0,00463"}},
    };
    for (const Zeile1& z : Zone1) {
        // For the row at 720 this gives lbl_eine_Zahl(1) at x 240 with width 2895, then (2) at
        // 3360 with 2055 and (3) at 5640 with 1215, all 255 twips high.
        const int Links[3] = {240, 3360, 5640};
        const int Breite[3] = {z.Breite1, 2055, 1215};
        for (int s = 0; s < 3; ++s)
            t.append({QStringLiteral("%1(%2)").arg(z.Name).arg(z.Erster + s),
                      QRect(Links[s], z.Oben, Breite[s], 255), z.Texte[s],
                      z.Oben == 240 ? Art::Titel : Art::Normal, false});
    }

    // The remark.
    t.append({"lbl_Bemerk(1)", QRect(240, 4080, 975, 255), "Bemerkung:", Art::Normal, false});
    // Twice the usual 255 twips less 15, so the caption may take two lines.
    t.append({"lbl_Bemerk(2)", QRect(240, 4320, 6735, 495),
              "Obwohl die Wahrscheinlichkeiten zu gewinnen für zwei Zahlen unterschiedlich hoch sein "
              "kann, sind doch deren Erwartungen gleich:", Art::Normal, false});
    t.append({"lbl_Bemerk(3)", QRect(240, 4800, 6615, 255),
              "Vergleich zwischen den Feldern [1] und [5] zu den Feldern [1] und [6]:", Art::Normal, false});

    // The two outcome blocks: five columns, a header row and three outcome rows each.
    struct Zeile3 {
        int Oben;
        QString Namen[5];
        QString Texte[5];
    };
    const QString Kopf[5] = {"", "Formel", "Wahrsch.", "Auszahlung", "Erwartung"};
    // Names are listed one by one rather than built from a pattern, because the second header
    // row's names do not follow the (1)…(5) numbering.
    const Zeile3 Zone3[] = {
        {5040, {"lbl_1_5(1)", "lbl_1_5(2)", "lbl_1_5(3)", "lbl_1_5(4)", "lbl_1_5(5)"},
         {"Felder [1] und [5]", Kopf[1], Kopf[2], Kopf[3], Kopf[4]}},
        {5280, {"lbl_SP_verl(1)", "lbl_SP_verl(2)", "lbl_SP_verl(3)", "lbl_SP_verl(4)", "lbl_SP_verl(5)"},
         {"Spieler verliert", "2/3 * 2/3", "96/216", "- 2", "-192/216"}},
        {5520, {"lbl_1Z_Gew(1)", "lbl_1Z_Gew(2)", "lbl_1Z_Gew(3)", "lbl_1Z_Gew(4)", "lbl_1Z_Gew(5)"},
         {"Eine Zahl gewinnt", "4 * 1/6 * 5/6 - 2/36", "108/216", "+ 1", "+108/216"}},
        {5760, {"lbl_2Z_Gew(1)", "lbl_2Z_Gew(2)", "lbl_2Z_Gew(3)", "lbl_2Z_Gew(4)", "lbl_2Z_Gew(5)"},
         {"Beide Zahlen gewinnen", "2 * 1/6 * 1/6", "12/216", "+ 4", "+48/216"}},
        {6240, {"lbl_1_6(1)", "lbl_1_6(2)", "lbl_1_3(4)", "lbl_1_6(5)", "lbl_1_6(0)"},
         {"Felder [1] und [6]", Kopf[1], Kopf[2], Kopf[3], Kopf[4]}},
        {6480, {"lbl_SP_verl(6)", "lbl_SP_verl(7)", "lbl_SP_verl(8)", "lbl_SP_verl(9)", "lbl_SP_verl(10)"},
         {"Spieler verliert", "2/3 * 5/6 * 5/6", "100/216", "- 2", "-200/216"}},
        {6720, {"lbl_1Z_Gew(6)", "lbl_1Z_Gew(7)", "lbl_1Z_Gew(8)", "lbl_1Z_Gew(9)", "lbl_1Z_Gew(10)"},
         {"Eine Zahl gewinnt", "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6", "100/216", "+ 1", "+100/216"}},
        {7080, {"lbl_2Z_Gew(6)", "lbl_2Z_Gew(7)", "lbl_2Z_Gew(8)", "lbl_2Z_Gew(9)", "lbl_2Z_Gew(10)"},
         {"Beide Zahlen gewinnen", "2 * 1/6 * 1/6 + 4 * 1/6 * 1/6 + 1/6", "16/216", "+ 4", "+64/216"}},
    };
    const int Links3[5] = {240, 2160, 3840, 4800, 5880};
    const int Breite3[5] = {1695, 1455, 855, 975, 1095};
    for (const Zeile3& z : Zone3) {
        // Header rows are found by their top alone, so a new row at 5040 or 6240 would also be
        // taken for a header.
        const bool Kopfzeile = z.Oben == 5040 || z.Oben == 6240;
        for (int s = 0; s < 5; ++s) {
            const bool Formel = s == 1 && !Kopfzeile;
            // Only the two long formulas of the [1] and [6] block get 375 twips, enough for a
            // second line.
            const int Hoehe = Formel && (z.Oben == 6720 || z.Oben == 7080) ? 375 : 255;
            const Art a = Kopfzeile ? Art::Fett : Formel ? Art::Klein : Art::Normal;
            // A header centres Formel, Auszahlung and Erwartung but not Wahrsch.; a body row
            // centres every column after the first.
            const bool Zentriert = Kopfzeile ? (s == 1 || s == 3 || s == 4) : s >= 1;
            t.append({z.Namen[s], QRect(Links3[s], z.Oben, Breite3[s], Hoehe), z.Texte[s], a, Zentriert});
        }
        // Each total is placed 240 twips below the last row of its block: 5760 + 240 = 6000 and
        // 7080 + 240 = 7320.
        if (z.Oben == 5760)
            t.append({"lbl_E_1_5", QRect(5640, 6000, 1575, 255), "- 36/216 = - 1/12", Art::Fett, false});
        if (z.Oben == 7080)
            t.append({"lbl_E_1_6", QRect(5640, 7320, 1575, 255), "- 36/216 = - 1/12", Art::Fett, false});
    }

    // The conclusion.
    t.append({"lbl_Bemerk(4)", QRect(240, 7560, 6975, 495),
              "Das heißt, dass beim Spiel auf [1] und [5] eine geringere Wahrscheinlichkeit für die "
              "hohen Doppel - Gewinne besteht, diese werden aber durch häufigere Gewinne mit einer Zahl "
              "wieder ausgeglichen.", Art::Normal, false});
    t.append({"lbl_Bemerk(5)", QRect(240, 8160, 6975, 255),
              "Das Spiel auf die Felder [1] und [5] ist also weniger riskant, als das Spiel auf die "
              "Felder [1] und [6]", Art::Normal, false});
    return t;
}

}  // namespace

// One window is shared by every test function. It is built once and never shown, because these
// tests read only properties and computed heights.
class ErwartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frm_Erwart> Fenster;

private slots:
    // The fonts are set up before the window is built.
    void initTestCase() {
        Schriften_einrichten();
        Fenster = std::make_unique<frm_Erwart>();
    }
    void cleanupTestCase() { Fenster.reset(); }

    void nurDie83Labels() {
        // The table's own count is checked too, so that a row added or lost in Tabelle fails here
        // and not only as a missing label.
        QCOMPARE(Tabelle().size(), 83);
        QCOMPARE(Fenster->findChildren<QLabel*>().size(), 83);
        // and the page that reads them, which shows nothing.
        QCOMPARE(Fenster->findChildren<QWidget*>().size(), 84);
        int Eigene_Schrift = 0, Zentriert = 0;
        for (const Erwartet& e : Tabelle()) {
            Eigene_Schrift += e.Schrift != Art::Normal;
            Zentriert += e.Zentriert;
        }
        // Non-normal fonts: 3 titles + 2 × 5 header cells + 2 totals + 6 small formula cells = 21.
        QCOMPARE(Eigene_Schrift, 21);
        // Centred labels: 2 headers × 3 + 6 body rows × 4 = 30.
        QCOMPARE(Zentriert, 30);
    }

    void jedesLabel_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QRect>("Twips");
        QTest::addColumn<QString>("Text");
        // Art is carried as an int and cast back in jedesLabel.
        QTest::addColumn<int>("Schrift");
        QTest::addColumn<bool>("Zentriert");
        for (const Erwartet& e : Tabelle())
            QTest::newRow(qPrintable(e.Name)) << e.Name << e.Twips << e.Text << int(e.Schrift) << e.Zentriert;
    }
    void jedesLabel() {
        QFETCH(QString, Name);
        QFETCH(QRect, Twips);
        QFETCH(QString, Text);
        QFETCH(int, Schrift);
        QFETCH(bool, Zentriert);
        auto* l = Fenster->findChild<QLabel*>(Name);
        QVERIFY(l);
        QCOMPARE(l->text(), Text);
        // The expected rectangle goes through the same twip conversion as the window, so any
        // rounding in it applies to both sides of the comparison.
        QCOMPARE(l->geometry(), Twips_Rechteck(Twips.x(), Twips.y(), Twips.width(), Twips.height()));
        QVERIFY(l->wordWrap());
        // The horizontal and vertical parts are masked and compared separately, so both must match
        // exactly.
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);

        const QFont f = l->font();
        switch (Art(Schrift)) {
            case Art::Normal:
                QCOMPARE(f.family(), MS_Sans_Serif);
                QCOMPARE(f.pointSizeF(), 8.25);
                QVERIFY(!f.bold());
                break;
            case Art::Titel:
                QCOMPARE(f.family(), MS_Sans_Serif);
                QCOMPARE(f.pointSizeF(), 12.0);
                QVERIFY(f.bold());
                break;
            case Art::Fett:
                QCOMPARE(f.family(), MS_Sans_Serif);
                QCOMPARE(f.pointSizeF(), 8.25);
                QVERIFY(f.bold());
                break;
            case Art::Klein:
                QCOMPARE(f.family(), Small_Fonts);
                QCOMPARE(f.pointSizeF(), 6.0);
                QVERIFY(!f.bold());
                break;
        }
        // Each caption fits its label: no line is pushed below the label's bottom edge. One pixel
        // of a descender may be cut, as on the labels laid out for two lines in 375 twips.
        QVERIFY2(l->heightForWidth(l->width()) <= l->height() + 1,
                 qPrintable(QStringLiteral("needs %1 px").arg(l->heightForWidth(l->width()))));
    }

    void fenster() {
        QCOMPARE(Fenster->objectName(), "frm_Erwart");
        QCOMPARE(Fenster->windowTitle(), "Erwartungen");
        // The content must fit inside this size. The widest label ends at 240 + 6975 = 7215 < 7350
        // twips, and the lowest ends at 8160 + 255 = 8415 < 8490.
        QCOMPARE(Fenster->size(), QSize(Px(7350), Px(8490)));
    }
};

// The class is declared in this .cpp, so its moc output is included here for Q_OBJECT and the
// slots.
QTEST_MAIN(ErwartTest)
#include "erwart_test.moc"
