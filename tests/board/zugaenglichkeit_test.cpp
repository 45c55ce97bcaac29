// What a screen reader gets from the board: names, descriptions, and the events that make it
// speak by itself, caught with an update handler in place of the platform's bridge.
#include <QAccessible>
#include <QExposeEvent>
#include <QWindow>

#include "brett_fixture.h"

namespace tarvel::test {

namespace {
const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const Feld Drei{Feldgruppe::G2W_10, 1};  // "= 3"

struct Ereignis {
    QAccessible::Event Art;
    QObject* Quelle;
    QString Beschreibung;  // the source's description when the event went out
    friend bool operator==(const Ereignis&, const Ereignis&) = default;
};
QList<Ereignis> Ereignisse;

void Merken(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    Ereignisse << Ereignis{e->type(), e->object(), i ? i->text(QAccessible::Description) : QString()};
}

QString Text(QWidget* w, QAccessible::Text Art) { return QAccessible::queryAccessibleInterface(w)->text(Art); }
}  // namespace

class ZugaenglichkeitTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Brett_mit_Wuerfeln> B;
    frm_Tarvel& Brett() { return *B->Brett; }

    void Wuerfeln(const Wurf& w) {
        B->Naechster_Wurf(w);
        B->Element<QPushButton>(QStringLiteral("cmd_Würfeln"))->click();
    }
    // The descriptions that `Quelle` announced, in order.
    QStringList Ansagen_von(QObject* Quelle) const {
        QStringList Texte;
        for (const Ereignis& e : Ereignisse)
            if (e.Quelle == Quelle && e.Art == QAccessible::DescriptionChanged) Texte << e.Beschreibung;
        return Texte;
    }

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(&Merken);
        // The bridge turns itself on once it has found the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }
    void init() {
        B = std::make_unique<Brett_mit_Wuerfeln>();
        Ereignisse.clear();
    }
    void cleanup() { B.reset(); }

    void namenSagenWasEinElementIst_data() {
        QTest::addColumn<QString>("Element");
        QTest::addColumn<QString>("Name");
        const std::pair<const char*, const char*> Namen[] = {
            {"txt_Einsatz", "Einsatz"},   {"txt_Gewinn", "Gewinn"},     {"txt_Kredit", "Kredit"},
            {"txt_Spiel_Nr", "Spielnummer"}, {"lbl_w1", "Würfel 1"},    {"lbl_w2", "Würfel 2"},
            {"lbl_w3", "Würfel 3"},       {"lbl_oben", "Statuszeile"},  {"cmd_Gag", "Spaßknopf"},
            {"cmd_Würfeln", "Würfeln"},   {"cmd_loesch", "Einsätze löschen"},
            {"Txt_Wurf_1(1)", "Verlauf Zeile 1, Würfel 1"}, {"Txt_Wurf_7(3)", "Verlauf Zeile 7, Würfel 3"},
        };
        for (const auto& [Element, Name] : Namen)
            QTest::newRow(Element) << QString::fromUtf8(Element) << QString::fromUtf8(Name);
    }
    void namenSagenWasEinElementIst() {
        QFETCH(QString, Element);
        QFETCH(QString, Name);
        QWidget* w = B->Element(Element);
        QVERIFY(w);
        QCOMPARE(Text(w, QAccessible::Name).remove(QLatin1Char('&')), Name);
    }

    void alleHistorienkaestenHabenEigeneNamen() {
        QSet<QString> Namen;
        for (int r = 1; r <= 7; ++r)
            for (int i = 1; i <= 3; ++i)
                Namen << Text(B->Element(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i)), QAccessible::Name);
        QCOMPARE(Namen.size(), 21);
    }

    void feldknoepfeHeissenWieIhreBeschriftung() {
        for (const Felddaten& d : Felder) {
            Farbknopf* k = Brett().Feldknopf(d.feld);
            QCOMPARE(Text(k, QAccessible::Name), k->text());
            QVERIFY2(Text(k, QAccessible::Description).endsWith(QStringLiteral("× Einsatz, gesetzt: 0")),
                     qPrintable(Text(k, QAccessible::Description)));
        }
        QCOMPARE(Text(Brett().Feldknopf({Feldgruppe::MQ_2, 6}), QAccessible::Description),
                 QStringLiteral("6er Pasch, zahlt 30 × Einsatz, gesetzt: 0"));
        QCOMPARE(Text(Brett().Feldknopf({Feldgruppe::Tinn, 1}), QAccessible::Description),
                 QStringLiteral("112er Tinn, zahlt 200 × Einsatz, gesetzt: 0"));
    }

    void beschreibungFolgtDemEinsatz() {
        Farbknopf* k = Brett().Feldknopf(Drei);
        const QString Anfang = QStringLiteral("Summe zweier Würfel = 3, zahlt 10 × Einsatz, gesetzt: ");
        for (int n = 0; n < 3; ++n) QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(Text(k, QAccessible::Description), Anfang + "30");
        QTest::mouseClick(k, Qt::RightButton);
        QCOMPARE(Text(k, QAccessible::Description), Anfang + "20");
        QCOMPARE(Ansagen_von(k), (QStringList{Anfang + "10", Anfang + "20", Anfang + "30", Anfang + "20"}));
        B->Element<QPushButton>(QStringLiteral("cmd_loesch"))->click();
        QCOMPARE(Text(k, QAccessible::Description), Anfang + "0");
    }

    void wurfWirdEinmalAngesagt() {
        QTest::mouseClick(Brett().Feldknopf({Feldgruppe::MQ_1, 9}), Qt::LeftButton);
        Ereignisse.clear();
        Wuerfeln(Wurf{{2, 8, 3}});
        QCOMPARE(Ansagen_von(Brett().centralWidget()), QStringList{"Wurf: 2, 8, 3"});
        // The title blink is not announced, nor the prompt that was already there: the status
        // line sends nothing at all during the turn.
        for (const Ereignis& e : Ereignisse) QVERIFY(e.Quelle != B->Element("lbl_oben"));
        QCOMPARE(Text(B->Element("lbl_w2"), QAccessible::Description), "8");

        Wuerfeln(Wurf{{2, 8, 3}});  // the same throw again is news again
        QCOMPARE(Ansagen_von(Brett().centralWidget()), (QStringList{"Wurf: 2, 8, 3", "Wurf: 2, 8, 3"}));
    }

    void statuszeileWirdAngesagt() {
        QWidget* Zeile = B->Element("lbl_oben");
        QCOMPARE(Text(Zeile, QAccessible::Description), Aufforderung);

        // A refused turn, twice: each refusal is news to the player who asked.
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        Brett().Spiel().Werte_fuer_Test().Kredit = 0;
        Wuerfeln(Wurf{{9, 9, 8}});
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(Ansagen_von(Zeile), (QStringList{"Einsatz zu hoch", "Einsatz zu hoch"}));

        // Shown anew, the board brings the prompt back: announced once, not at every repaint.
        for (int n = 0; n < 2; ++n) {
            QExposeEvent Freigelegt(QRegion(Brett().rect()));
            QCoreApplication::sendEvent(Brett().windowHandle(), &Freigelegt);
        }
        QCOMPARE(Ansagen_von(Zeile), (QStringList{"Einsatz zu hoch", "Einsatz zu hoch", Aufforderung}));
        QCOMPARE(Text(Zeile, QAccessible::Name), "Statuszeile");
        QCOMPARE(Text(Zeile, QAccessible::Description), Aufforderung);
    }

    void verlorenesSpielWirdNachDemWurfAngesagt() {
        Brett().Spiel().Werte_fuer_Test().Kredit = 10;
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        Ereignisse.clear();
        Wuerfeln(Wurf{{9, 9, 8}});
        QStringList Reihenfolge;
        for (const Ereignis& e : Ereignisse)
            if (e.Art == QAccessible::DescriptionChanged &&
                (e.Quelle == Brett().centralWidget() || e.Quelle == B->Element("lbl_oben")))
                Reihenfolge << e.Beschreibung;
        QCOMPARE(Reihenfolge, (QStringList{"Wurf: 9, 9, 8", "Sie haben alles verspielt!"}));
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::ZugaenglichkeitTest)
#include "zugaenglichkeit_test.moc"
