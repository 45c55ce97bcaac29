// What a screen reader gets from the board: names, descriptions, text boxes read whole, the
// rolling key, the notifications that make it speak by itself wherever the focus is, and the
// events that a control without the focus holds back, caught with an update handler in place of
// the platform's bridge (behind the board's own filter, as the bridge is).
#include <QAccessible>
#include <QAction>
#include <QExposeEvent>
#include <QRegularExpression>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

#include "board/zugang/ansager.h"
#include "board/zugang/stimme.h"
#include "board/zugang/texte.h"
#include "board/brettlayout.h"
#include "brett_fixture.h"

namespace tarvel::test {

namespace {
const QString Aufforderung = QStringLiteral("Machen Sie Ihr Spiel!");
const Feld Drei{Feldgruppe::G2W_10, 1};  // "= 3"
const Feld Zwei{Feldgruppe::MQ_1, 2};    // "2", pays 3 x on a 2

struct Ereignis {
    QAccessible::Event Art;
    QObject* Quelle;
    QString Beschreibung;  // the source's description when the event went out
    QString Gesagt;        // what a screen reader says of it: a notification's name, an announcement
    friend bool operator==(const Ereignis&, const Ereignis&) = default;
};
QList<Ereignis> Ereignisse;

void Merken(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    Ereignis n{e->type(), e->object(), i ? i->text(QAccessible::Description) : QString(), QString()};
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification)
        n.Gesagt = i->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (e->type() == QAccessible::Announcement) n.Gesagt = static_cast<QAccessibleAnnouncementEvent*>(e)->message();
#endif
    Ereignisse << n;
}

QString Text(QWidget* w, QAccessible::Text Art) { return QAccessible::queryAccessibleInterface(w)->text(Art); }
}  // namespace

class ZugaenglichkeitTest;
using Schritt = std::function<void(ZugaenglichkeitTest&)>;

}  // namespace tarvel::test
Q_DECLARE_METATYPE(tarvel::test::Schritt)
namespace tarvel::test {

class ZugaenglichkeitTest : public QObject {
    Q_OBJECT
public:
    std::unique_ptr<Brett_mit_Wuerfeln> B;
    frm_Tarvel& Brett() { return *B->Brett; }

    void Wuerfeln(const Wurf& w) {
        B->Naechster_Wurf(w);
        B->Element<QPushButton>(QStringLiteral("cmd_Würfeln"))->click();
    }
    // Steps for the tables of cases: `n` chips by mouse, throws one after another, two steps
    // one after the other, nothing.
    static Schritt Jetons(Feld f, int n) {
        return Schritt([f, n](ZugaenglichkeitTest& t) {
            for (int i = 0; i < n; ++i) QTest::mouseClick(t.Brett().Feldknopf(f), Qt::LeftButton);
        });
    }
    static Schritt Wuerfe(std::initializer_list<Wurf> Liste) {
        return Schritt([Wuerfe = std::vector<Wurf>(Liste)](ZugaenglichkeitTest& t) {
            for (const Wurf& w : Wuerfe) t.Wuerfeln(w);
        });
    }
    static Schritt Und(Schritt a, Schritt b) {
        return Schritt([a, b](ZugaenglichkeitTest& t) {
            a(t);
            b(t);
        });
    }
    static Schritt Nichts() {
        return Schritt([](ZugaenglichkeitTest&) {});
    }

    // The board takes the keyboard focus, as the window a player looks at.
    void Aktivieren() {
        Brett().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Brett()));
    }
    // The descriptions that `Quelle` sent out, in order.
    QStringList Beschreibungen_von(QObject* Quelle) const {
        QStringList Texte;
        for (const Ereignis& e : Ereignisse)
            if (e.Quelle == Quelle && e.Art == QAccessible::DescriptionChanged) Texte << e.Beschreibung;
        return Texte;
    }
    // What a screen reader was told to say by itself, in order.
    static QStringList Angesagt() {
        QStringList Texte;
        for (const Ereignis& e : Ereignisse)
            if (!e.Gesagt.isEmpty()) Texte << e.Gesagt;
        return Texte;
    }

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(&Merken);
        // The bridge turns itself on once it has found the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }
    // Each test begins once the board is active and has said its first game.
    void init() {
        Ereignisse.clear();
        B = std::make_unique<Brett_mit_Wuerfeln>();
        Aktivieren();
        QTRY_COMPARE(Angesagt(), QStringList{"Kredit 50000. F1 sagt die Tasten"});
        Ereignisse.clear();
    }
    void cleanup() { B.reset(); }

    void namenSagenWasEinElementIst_data() {
        QTest::addColumn<QString>("Element");
        QTest::addColumn<QString>("Name");
        const std::pair<const char*, const char*> Namen[] = {
            {"txt_Einsatz", "Einsatz"},   {"txt_Gewinn", "Gewinn"},     {"txt_Kredit", "Kredit"},
            {"txt_Spiel_Nr", "Spielnummer"}, {"lbl_w1", "Würfel 1"},    {"lbl_w2", "Würfel 2"},
            {"lbl_w3", "Würfel 3"},       {"lbl_scala", "Häufigkeit"},  {"cmd_Gag", "Spaß"},
            {"cmd_Würfeln", "Würfeln"},   {"cmd_loesch", "Einsätze löschen"},
            {"Txt_Wurf_1(1)", "Verlauf Zeile 1, Würfel 1"}, {"Txt_Wurf_7(3)", "Verlauf Zeile 7, Würfel 3"},
            {"lbl_oben", "Machen Sie Ihr Spiel!"},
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

    // Every control of the layout table is on the board under its name, and a screen reader
    // names it as the table says (or by its caption).
    void jedesElementDerLayouttabelle() {
        for (const layout::Steuerelement& s : layout::Steuerelemente) {
            const QString Element = QString::fromUtf8(s.Name.data(), static_cast<qsizetype>(s.Name.size()));
            QWidget* w = B->Element(Element);
            QVERIFY2(w, qPrintable(Element));
            const std::string_view n = s.Zugangsname.empty() ? s.Beschriftung : s.Zugangsname;
            const QString Name = QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
            if (!Name.isEmpty()) QCOMPARE(Text(w, QAccessible::Name), Name);
        }
    }

    void alleHistorienkaestenHabenEigeneNamen() {
        QSet<QString> Namen;
        for (int r = 1; r <= 7; ++r)
            for (int i = 1; i <= 3; ++i)
                Namen << Text(B->Element(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i)), QAccessible::Name);
        QCOMPARE(Namen.size(), 21);
    }

    // A field is named by what wins on it, each name its own ("= 15" stands on two buttons), and
    // described by what it pays and holds; the joke button says its name alone, not its "haha".
    void feldknoepfeHeissenNachIhrerBedingung() {
        QSet<QString> Namen;
        for (const Felddaten& d : Felder) Namen << Text(Brett().Feldknopf(d.feld), QAccessible::Name);
        QCOMPARE(Namen.size(), Feld_Anzahl);
        for (const auto& [f, Name, Beschreibung] :
             {std::tuple{Feld{Feldgruppe::G2W_5, 2}, "Zweiersumme 15", "zahlt 5fach, gesetzt 0"},
              std::tuple{Feld{Feldgruppe::G3W, 2}, "Dreiersumme 15", "zahlt 15fach, gesetzt 0"},
              std::tuple{Feld{Feldgruppe::MQ_1, 6}, "Ein Würfel 6", "zahlt 3fach, gesetzt 0"},
              std::tuple{Feld{Feldgruppe::Seq, 4}, "Straße 4 5 6", "zahlt 100fach, gesetzt 0"},
              std::tuple{Feld{Feldgruppe::Tinn, 1}, "Tinn 1 1 2", "zahlt 200fach, gesetzt 0"}}) {
            QCOMPARE(Text(Brett().Feldknopf(f), QAccessible::Name), Name);
            QCOMPARE(Text(Brett().Feldknopf(f), QAccessible::Description), Beschreibung);
        }
        QCOMPARE(Text(B->Element("cmd_Gag"), QAccessible::Description), "");
    }

    // A field without the focus keeps its description current but sends the change only when
    // it gets the focus, once, just before the focus event; with the focus it sends each change.
    void beschreibungFolgtDemEinsatz() {
        Farbknopf* k = Brett().Feldknopf(Drei);
        Aktivieren();
        Brett().Feldknopf({Feldgruppe::G2W_10, 2})->setFocus();
        Ereignisse.clear();
        const QString Anfang = QStringLiteral("zahlt 10fach, gesetzt ");
        for (int n = 0; n < 3; ++n) Brett().Spiel().Jeton_setzen(Drei);
        Brett().Spiel().Jeton_entfernen(Drei, Maustaste::Rechts);
        QCOMPARE(Text(k, QAccessible::Description), Anfang + "20");
        QCOMPARE(Beschreibungen_von(k), QStringList{});

        k->setFocus();
        QCOMPARE(Beschreibungen_von(k), QStringList{Anfang + "20"});
        const auto Fokus = std::ranges::find_if(Ereignisse, [k](const Ereignis& e) {
            return e.Quelle == k && e.Art == QAccessible::Focus;
        });
        QVERIFY(Fokus != Ereignisse.end());
        QVERIFY(std::ranges::find_if(Ereignisse.begin(), Fokus, [k](const Ereignis& e) {
                    return e.Quelle == k && e.Art == QAccessible::DescriptionChanged;
                }) != Fokus);
        Brett().Spiel().Jeton_setzen(Drei);
        QCOMPARE(Beschreibungen_von(k), (QStringList{Anfang + "20", Anfang + "30"}));
        B->Element<QPushButton>(QStringLiteral("cmd_loesch"))->click();
        QCOMPARE(Text(k, QAccessible::Description), Anfang + "0");
    }

    // Text boxes without the focus send no text events (the history's 21 boxes flooded the
    // screen reader's queue); the box with the focus sends its own, and is heard.
    void textereignisseNurMitFokus() {
        auto Textereignisse = [](QObject* Quelle) {
            return std::ranges::count_if(Ereignisse, [Quelle](const Ereignis& e) {
                return e.Quelle == Quelle && (e.Art == QAccessible::TextInserted || e.Art == QAccessible::TextRemoved ||
                                              e.Art == QAccessible::TextUpdated || e.Art == QAccessible::TextCaretMoved);
            });
        };
        auto* Kredit = B->Element<QLineEdit>("txt_Kredit");
        auto* Gewinn = B->Element<QLineEdit>("txt_Gewinn");
        Aktivieren();
        Kredit->setFocus();
        for (int n = 0; n < 9; ++n) Wuerfeln(Wurf{{2, 8, 3}});  // the history full, and scrolling
        QVERIFY(Textereignisse(Kredit) > 0);  // the first turn, before the focus went to the joke
        QCOMPARE(Textereignisse(Gewinn), 0);
        for (int r = 1; r <= 7; ++r)
            for (int i = 1; i <= 3; ++i) QCOMPARE(Textereignisse(B->Element(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i))), 0);
    }

    // Tab onto a box selects its text, and the screen reader hears of it with the box's focus,
    // not once before it as well.
    void tabAufEinFeldWirdEinmalGesagt() {
        Aktivieren();
        auto* Einsatz = B->Element<QLineEdit>("txt_Einsatz");
        B->Element("cmd_Würfeln")->setFocus();
        Ereignisse.clear();
        QTest::keyClick(B->Element("cmd_Würfeln"), Qt::Key_Tab);
        QTRY_VERIFY(Einsatz->hasFocus());
        QVERIFY(Einsatz->hasSelectedText());
        const auto Fokus = std::ranges::find_if(Ereignisse, [Einsatz](const Ereignis& e) {
            return e.Quelle == Einsatz && e.Art == QAccessible::Focus;
        });
        QVERIFY(Fokus != Ereignisse.end());
        for (auto e = Ereignisse.begin(); e != Fokus; ++e)
            QVERIFY(e->Quelle != Einsatz || e->Art < QAccessible::TextAttributeChanged || e->Art > QAccessible::TextSelectionChanged);
    }

    // What the board shows beside the controls, each in words: the dice, the chart, the newest
    // throw in the history.
    void wuerfelHaeufigkeitUndNeuesterWurf() {
        Wuerfeln(Wurf{{2, 8, 3}});
        QCOMPARE(Text(B->Element("lbl_w1"), QAccessible::Name), "Würfel 1 zeigt 2");
        QCOMPARE(Text(B->Element("lbl_w3"), QAccessible::Name), "Würfel 3 zeigt 3");
        QCOMPARE(Text(B->Element("lbl_scala"), QAccessible::Name),
                 "Häufigkeit, 1 0mal, 2 1mal, 3 1mal, 4 0mal, 5 0mal, 6 0mal, 7 0mal, 8 1mal, 9 0mal");
        auto Neueste = [this] {
            QStringList Reihen;
            for (int r = 1; r <= 7; ++r)
                for (int i = 1; i <= 3; ++i)
                    if (Text(B->Element(QStringLiteral("Txt_Wurf_%1(%2)").arg(r).arg(i)), QAccessible::Name)
                            .endsWith(", neuester Wurf"))
                        Reihen << QStringLiteral("%1(%2)").arg(r).arg(i);
            return Reihen.join(u' ');
        };
        QCOMPARE(Neueste(), "7(1) 7(2) 7(3)");  // filling from the bottom
        Wuerfeln(Wurf{{2, 8, 3}});
        QCOMPARE(Neueste(), "6(1) 6(2) 6(3)");
        for (int n = 0; n < 7; ++n) Wuerfeln(Wurf{{2, 8, 3}});
        QCOMPARE(Neueste(), "1(1) 1(2) 1(3)");  // full: the newest on top
        QCOMPARE(Text(B->Element("Txt_Wurf_1(1)"), QAccessible::Name), "Verlauf Zeile 1, Würfel 1, neuester Wurf");
        Brett().findChild<QAction*>("mnu_neu")->trigger();
        QCOMPARE(Neueste(), "");
    }

    // A result names the fields that won, briefly; many winners are counted instead.
    void ergebnisNenntDieGewinner_data() {
        QTest::addColumn<QList<int>>("Felder");  // numbers in the field table, in flashing order
        QTest::addColumn<QString>("Gesagt");
        QTest::newRow("none") << QList<int>{} << "6 6 8 nichts, Kredit 50300";
        QTest::newRow("one") << QList<int>{13} << "6 6 8, 6er Pasch gewinnt 340, Kredit 50300";
        QTest::newRow("two") << QList<int>{1, 14} << "6 6 8, Zweiersumme 17 und 7er Pasch gewinnen 340, Kredit 50300";
        QTest::newRow("three") << QList<int>{1, 4, 13}
                               << "6 6 8, Zweiersumme 17, Ein Würfel 6 und 6er Pasch gewinnen 340, Kredit 50300";
        QTest::newRow("four") << QList<int>{1, 4, 13, 21} << "6 6 8, 4 Felder gewinnen 340, Kredit 50300";
    }
    void ergebnisNenntDieGewinner() {
        QFETCH(QList<int>, Felder);
        QFETCH(QString, Gesagt);
        std::vector<Feld> Gewinner;
        for (int k : Felder) Gewinner.push_back(tarvel::Felder[k].feld);
        QCOMPARE(Zugansage(Wurf{{6, 6, 8}}, 340, 50300, Gewinner), Gesagt);
    }

    // A voice reads a colon, a bracket or a sign aloud ("Doppelpunkt"): the words made for the ear
    // hold letters, digits and a sentence's own marks only.
    void gesprocheneTexteOhneZeichen() {
        QStringList Texte{Spielansage(50000), Startansage(50000), Loeschansage(), Kein_Wurf(), Tastenauskunft(),
                          Kontoauskunft(50000, 30), Wuerfelname(1, "7"), Haeufigkeitsname({}), Verlaufsname(7, 3, true),
                          Verlaufsauskunft(std::vector<Wurf>{Wurf{{1, 1, 2}}, Wurf{{9, 9, 8}}})};
        for (std::string_view m : {Meldung::Einsatz_zu_hoch, Meldung::Alles_verspielt, Meldung::Bank_gesprengt})
            Texte << Meldungsansage(m, 30, 0);
        Je_Feld<std::int16_t> Alle{};
        std::vector<std::pair<Feld, std::int32_t>> Gezahlt;
        for (const Felddaten& d : Felder) {
            Texte << Feldname(d) << Feldbeschreibung(d, 90) << Feldansage(d, 90)
                  << Zugansage(Wurf{{4, 5, 6}}, 1000, 51000, std::vector<Feld>{d.feld});
            Alle[d.feld] = 10;
            Gezahlt.emplace_back(d.feld, 10 * d.Faktor);
        }
        Texte << Einsatzauskunft(Alle) << Gewinnerauskunft(Gezahlt);
        static const QRegularExpression Zeichen(QStringLiteral("[^\\p{L}\\p{N} ,.!]"));
        for (const QString& t : Texte) QVERIFY2(!t.contains(Zeichen), qPrintable(t));
    }

    // Every change the player must know, spoken once, in order; nothing else spoken.
    void ansagenJeEreignisEinmal_data() {
        QTest::addColumn<Schritt>("Vorher");
        QTest::addColumn<Schritt>("Tat");
        QTest::addColumn<QStringList>("Gesagt");
        auto Taste = [](Feld f, Qt::Key k) {
            return Schritt([f, k](ZugaenglichkeitTest& t) {
                t.Brett().Feldknopf(f)->setFocus();
                QTest::keyClick(t.Brett().Feldknopf(f), k);
            });
        };
        auto Wurf_ = [](Wurf w) { return Wuerfe({w}); };
        auto Kredit = [](std::int32_t k) {
            return Schritt([k](ZugaenglichkeitTest& t) { t.Brett().Spiel().Werte_fuer_Test().Kredit = k; });
        };
        const QString Drei_gesetzt = QStringLiteral("Zweiersumme 3, gesetzt %1");

        QTest::newRow("chip by mouse") << Nichts() << Jetons(Drei, 1) << QStringList{Drei_gesetzt.arg(10)};
        // The two fields captioned "= 15" are told apart by what wins.
        QTest::newRow("chip on the other = 15") << Nichts() << Jetons({Feldgruppe::G3W, 2}, 1)
                                                << QStringList{"Dreiersumme 15, gesetzt 10"};
        QTest::newRow("chip by Space") << Nichts() << Taste(Drei, Qt::Key_Space) << QStringList{Drei_gesetzt.arg(10)};
        QTest::newRow("chip by Return") << Nichts() << Taste(Drei, Qt::Key_Return) << QStringList{Drei_gesetzt.arg(10)};
        QTest::newRow("chip off by right button")
            << Jetons(Drei, 2) << Schritt([](ZugaenglichkeitTest& t) { QTest::mouseClick(t.Brett().Feldknopf(Drei), Qt::RightButton); })
            << QStringList{Drei_gesetzt.arg(10)};
        QTest::newRow("chip off by Delete") << Jetons(Drei, 2) << Taste(Drei, Qt::Key_Delete) << QStringList{Drei_gesetzt.arg(10)};
        QTest::newRow("last chip off by Backspace") << Jetons(Drei, 1) << Taste(Drei, Qt::Key_Backspace) << QStringList{Drei_gesetzt.arg(0)};
        QTest::newRow("chip refused, field full") << Jetons(Drei, 9) << Jetons(Drei, 1) << QStringList{Drei_gesetzt.arg(90)};
        QTest::newRow("bets cleared")
            << Jetons(Drei, 2) << Schritt([](ZugaenglichkeitTest& t) { t.B->Element<QPushButton>("cmd_loesch")->click(); })
            << QStringList{"Einsätze gelöscht"};
        QTest::newRow("turn") << Jetons(Zwei, 1) << Wurf_(Wurf{{2, 8, 3}})
                              << QStringList{"2 8 3, Ein Würfel 2 gewinnt 30, Kredit 50020"};
        QTest::newRow("turn without a win") << Jetons(Drei, 1) << Wurf_(Wurf{{2, 8, 3}})
                                            << QStringList{"2 8 3 nichts, Kredit 49990"};
        QTest::newRow("the same throw again")
            << Und(Jetons(Zwei, 1), Wurf_(Wurf{{2, 8, 3}})) << Wurf_(Wurf{{2, 8, 3}})
            << QStringList{"2 8 3, Ein Würfel 2 gewinnt 30, Kredit 50040"};
        // A refused turn says what is staked and what is left; where that buys no chip, and
        // when the game is lost, how a new game begins.
        QTest::newRow("turn refused") << Und(Jetons(Drei, 3), Kredit(20)) << Wurf_(Wurf{{9, 9, 8}})
                                      << QStringList{"Einsatz zu hoch. Kredit 20, Einsatz 30"};
        QTest::newRow("turn refused, no chip left") << Und(Jetons(Drei, 1), Kredit(0)) << Wurf_(Wurf{{9, 9, 8}})
                                                    << QStringList{"Einsatz zu hoch. Kredit 0, Einsatz 10. Neues Spiel mit Alt D, dann N"};
        QTest::newRow("turn refused again")
            << Und(Und(Jetons(Drei, 3), Kredit(20)), Wurf_(Wurf{{9, 9, 8}})) << Wurf_(Wurf{{9, 9, 8}})
            << QStringList{"Einsatz zu hoch. Kredit 20, Einsatz 30"};
        QTest::newRow("game lost") << Und(Kredit(10), Jetons(Drei, 1)) << Wurf_(Wurf{{9, 9, 8}})
                                   << QStringList{"9 9 8 nichts, Kredit 0. Sie haben alles verspielt! "
                                                  "Neues Spiel mit Alt D, dann N"};
        // The messages of one moment, in one notification: set one after another, only the last
        // would be heard.
        QTest::newRow("bank broken")
            << Und(Kredit(1000000), Jetons({Feldgruppe::G3W, 3}, 1)) << Wurf_(Wurf{{9, 9, 8}})
            << QStringList{"9 9 8, Dreiersumme über 15 gewinnt 20, Kredit 1000010. "
                           "Sie haben die Bank gesprengt!!! Neues Spiel, Kredit 50000"};
        QTest::newRow("new game from the menu")
            << Und(Jetons(Drei, 1), Wurf_(Wurf{{9, 9, 8}}))
            << Schritt([](ZugaenglichkeitTest& t) { t.Brett().findChild<QAction*>("mnu_neu")->trigger(); })
            << QStringList{"Neues Spiel, Kredit 50000"};
        // Asked for while the dice roll, it comes after the turn; the chip clicked meanwhile is
        // ignored by the rules and goes unsaid.
        QTest::newRow("new game asked for during a turn")
            << Jetons(Drei, 1) << Schritt([](ZugaenglichkeitTest& t) {
                   QTimer::singleShot(0, &t.Brett(), [&t] {
                       QTest::mouseClick(t.Brett().Feldknopf(Drei), Qt::LeftButton);
                       t.Brett().findChild<QAction*>("mnu_neu")->trigger();
                   });
                   t.Wuerfeln(Wurf{{9, 9, 8}});
               })
            << QStringList{"9 9 8 nichts, Kredit 49990. Neues Spiel, Kredit 50000"};
        // The prompt that replaces a message is news; the prompt after an ordinary turn is not.
        QTest::newRow("prompt after a message")
            << Und(Und(Jetons(Drei, 1), Kredit(0)), Und(Wurf_(Wurf{{9, 9, 8}}), Kredit(100)))
            << Wurf_(Wurf{{9, 9, 8}})
            << QStringList{"Machen Sie Ihr Spiel! 9 9 8 nichts, Kredit 90"};
        QTest::newRow("uncovered after a message")
            << Und(Und(Jetons(Drei, 1), Kredit(0)), Wurf_(Wurf{{9, 9, 8}})) << Schritt([](ZugaenglichkeitTest& t) {
                   for (int n = 0; n < 2; ++n) {
                       QExposeEvent Freigelegt(QRegion(t.Brett().rect()));
                       QCoreApplication::sendEvent(t.Brett().windowHandle(), &Freigelegt);
                   }
               })
            << QStringList{"Machen Sie Ihr Spiel!"};
        QTest::newRow("uncovered with the prompt") << Nichts() << Schritt([](ZugaenglichkeitTest& t) {
            QExposeEvent Freigelegt(QRegion(t.Brett().rect()));
            QCoreApplication::sendEvent(t.Brett().windowHandle(), &Freigelegt);
        }) << QStringList{};
        QTest::newRow("title blink") << Nichts() << Schritt([](ZugaenglichkeitTest& t) { t.Brett().Titel_blinken(); })
                                     << QStringList{};
        QTest::newRow("joke") << Nichts() << Schritt([](ZugaenglichkeitTest& t) { t.Brett().Gag_blinken(); })
                              << QStringList{};
    }
    void ansagenJeEreignisEinmal() {
        QFETCH(Schritt, Vorher);
        QFETCH(Schritt, Tat);
        QFETCH(QStringList, Gesagt);
        Vorher(*this);
        Ereignisse.clear();
        std::array<QString, Feld_Anzahl> Beschreibungen;
        for (int k = 0; k < Feld_Anzahl; ++k) Beschreibungen[k] = Brett().Feldknopf(Felder[k].feld)->accessibleDescription();
        Tat(*this);
        // Where the running Qt sends descriptions that screen readers speak, the focused field's
        // new description says its bet (a click gives the field the focus), and the chip on it
        // is not announced a second time; everything else is.
        for (int k = 0; k < Feld_Anzahl && Beschreibung_wird_gesprochen(); ++k) {
            QWidget* Knopf = Brett().Feldknopf(Felder[k].feld);
            if (!Knopf->hasFocus() || Knopf->accessibleDescription() == Beschreibungen[k]) continue;
            const QString Chip = Feldname(Felder[k]) + QStringLiteral(", gesetzt ");
            if (Gesagt.removeIf([&Chip](const QString& t) { return t.startsWith(Chip); }) == 0) continue;
            // Once with the focus on it. (A field that the click gave the focus first sends the
            // description it got while it had none, before its focus: a screen reader drops that.)
            const auto Fokus = std::ranges::find_if(Ereignisse, [Knopf](const Ereignis& e) {
                return e.Quelle == Knopf && e.Art == QAccessible::Focus;
            });
            const auto Danach = std::ranges::count_if(Fokus == Ereignisse.end() ? Ereignisse.begin() : Fokus, Ereignisse.end(),
                                                      [Knopf](const Ereignis& e) {
                                                          return e.Quelle == Knopf && e.Art == QAccessible::DescriptionChanged;
                                                      });
            QCOMPARE(Danach, 1);
        }
        QCOMPARE(Angesagt(), Gesagt);
        // The status line itself says nothing while it blinks: it is named by its message, and
        // a named label sends no event when its caption changes.
        for (const Ereignis& e : Ereignisse)
            if (e.Quelle == B->Element("lbl_oben")) QCOMPARE(e.Art, QAccessible::NameChanged);
    }

    // The keys that answer, from a field and from a text box, each with one sentence.
    void fragetastenAntworten_data() {
        QTest::addColumn<Schritt>("Vorher");
        QTest::addColumn<QKeyCombination>("Taste");
        QTest::addColumn<QString>("Fokus");
        QTest::addColumn<QString>("Gesagt");
        const QString Feld_3 = QStringLiteral("cmd_2W_10(1)");
        const QString Kredit = QStringLiteral("txt_Kredit");
        const QString Kein = QStringLiteral("Noch kein Wurf in diesem Spiel");

        QTest::newRow("K") << Jetons(Drei, 2) << QKeyCombination(Qt::Key_K) << Feld_3 << "Kredit 50000, Einsatz 20";
        QTest::newRow("L before a throw") << Nichts() << QKeyCombination(Qt::Key_L) << Kredit << Kein;
        QTest::newRow("L") << Und(Jetons(Zwei, 1), Wuerfe({Wurf{{2, 8, 3}}})) << QKeyCombination(Qt::Key_L) << Kredit
                           << "2 8 3, Ein Würfel 2 gewinnt 30, Kredit 50020";
        QTest::newRow("E, no bet") << Nichts() << QKeyCombination(Qt::Key_E) << Feld_3 << "Keine Einsätze";
        QTest::newRow("E") << Und(Jetons(Zwei, 1), Jetons(Drei, 2)) << QKeyCombination(Qt::Key_E) << Kredit
                           << "Einsätze 20 auf Zweiersumme 3 und 10 auf Ein Würfel 2, zusammen 30";
        QTest::newRow("V") << Und(Jetons(Drei, 1), Wuerfe({Wurf{{2, 8, 3}}, Wurf{{9, 9, 8}}})) << QKeyCombination(Qt::Key_V)
                           << Feld_3 << "Würfe, der neueste zuerst. 9 9 8. 2 8 3";
        QTest::newRow("V, the history full")
            << Und(Jetons(Drei, 1), Wuerfe({Wurf{{1, 1, 2}}, Wurf{{2, 3, 3}}, Wurf{{5, 4, 4}}, Wurf{{6, 5, 6}}, Wurf{{7, 8, 7}},
                                            Wurf{{9, 9, 8}}, Wurf{{1, 3, 2}}, Wurf{{2, 4, 3}}}))
            << QKeyCombination(Qt::Key_V) << Kredit
            << "Würfe, der neueste zuerst. 2 4 3. 1 3 2. 9 9 8. 7 8 7. 6 5 6. 5 4 4. 2 3 3";
        QTest::newRow("V after a new game")
            << Und(Und(Jetons(Drei, 1), Wuerfe({Wurf{{2, 8, 3}}})),
                   Schritt([](ZugaenglichkeitTest& t) { t.Brett().findChild<QAction*>("mnu_neu")->trigger(); }))
            << QKeyCombination(Qt::Key_V) << Feld_3 << Kein;
        QTest::newRow("G") << Und(Und(Jetons(Zwei, 2), Jetons({Feldgruppe::MQ_1, 8}, 1)), Wuerfe({Wurf{{2, 8, 3}}}))
                           << QKeyCombination(Qt::Key_G) << Kredit << "Gewonnen haben Ein Würfel 2 mit 60 und Ein Würfel 8 mit 30";
        QTest::newRow("G, no win") << Und(Jetons(Drei, 1), Wuerfe({Wurf{{2, 8, 3}}})) << QKeyCombination(Qt::Key_G) << Feld_3
                                   << "Kein Feld hat gewonnen";
        QTest::newRow("G before a throw") << Nichts() << QKeyCombination(Qt::Key_G) << Feld_3 << Kein;
        QTest::newRow("Ctrl+Delete") << Jetons(Drei, 2) << QKeyCombination(Qt::CTRL | Qt::Key_Delete) << Kredit
                                     << "Einsätze gelöscht";
        QTest::newRow("F1") << Nichts() << QKeyCombination(Qt::Key_F1) << Feld_3
                            << "Tasten. K Kredit und Einsatz. L letzter Wurf. E alle Einsätze. V die letzten Würfe. "
                               "G was zuletzt gewann. Steuerung Entfernen Einsätze löschen. F1 diese Liste. Alt W würfeln";
    }
    void fragetastenAntworten() {
        QFETCH(Schritt, Vorher);
        QFETCH(QKeyCombination, Taste);
        QFETCH(QString, Fokus);
        QFETCH(QString, Gesagt);
        Aktivieren();
        Vorher(*this);
        QWidget* w = B->Element(Fokus);
        w->setFocus();
        Ereignisse.clear();
        QTest::keyClick(w, Taste.key(), Taste.keyboardModifiers());
        QTRY_COMPARE(Angesagt(), QStringList{Gesagt});
        if (Taste == (Qt::CTRL | Qt::Key_Delete)) QCOMPARE(Brett().Spiel().Werte().Einsatz, 0);
    }

    void statuszeileIstStatusleisteMitIhrerMeldung() {
        QWidget* Zeile = B->Element("lbl_oben");
        QCOMPARE(QAccessible::queryAccessibleInterface(Zeile)->role(), QAccessible::StatusBar);
        QCOMPARE(Text(Zeile, QAccessible::Name), Aufforderung);
        QTest::mouseClick(Brett().Feldknopf(Drei), Qt::LeftButton);
        Brett().Spiel().Werte_fuer_Test().Kredit = 0;
        Wuerfeln(Wurf{{9, 9, 8}});
        QCOMPARE(Text(Zeile, QAccessible::Name), "Einsatz zu hoch");
    }

    void ansagerIstUnsichtbarUndStumm() {
        const QList<Mitteilung*> Mitteilungen = Brett().findChildren<Mitteilung*>();
        QCOMPARE(Mitteilungen.size(), Ansager::Ring);
        for (Mitteilung* m : Mitteilungen) {
            // Hidden and empty: no pixel, no click and no focus of the board is theirs; not one
            // of the board's controls.
            QVERIFY(m->isHidden());
            QVERIFY(m->size().isEmpty());
            QCOMPARE(m->focusPolicy(), Qt::NoFocus);
            QVERIFY(m->parentWidget() != Brett().centralWidget());
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m);
            QCOMPARE(i->role(), QAccessible::Notification);
            QVERIFY(!i->state().invisible);
        }
        // The first game was said once the window was active (init); its first prompt is not.
        QVERIFY(Angesagt().isEmpty());
    }

    // A screen reader that falls behind reads a notification when it gets to its event: by then
    // the notification must still say what it said then, not the turn's next message.
    void eineMeldungBleibtLesbarBisZurUebernaechstenRunde() {
        QTest::mouseClick(Brett().Feldknopf({Feldgruppe::MQ_1, 2}), Qt::LeftButton);
        Ereignisse.clear();
        Wuerfeln(Wurf{{2, 8, 3}});
        Wuerfeln(Wurf{{9, 9, 8}});
        QStringList Gesagt, Jetzt;
        for (const Ereignis& e : Ereignisse)
            if (!e.Gesagt.isEmpty()) {
                Gesagt << e.Gesagt;
                Jetzt << Text(static_cast<QWidget*>(e.Quelle), QAccessible::Name);
            }
        QCOMPARE(Gesagt.size(), 2);
        QCOMPARE(Jetzt, Gesagt);
    }

    // Qt 6.4 gives a line edit's attributes as runs of length zero, and Orca cuts the text short.
    void textfelderGebenIhrenTextGanz_data() {
        QTest::addColumn<QString>("Element");
        QTest::addColumn<QString>("Text");
        QTest::newRow("Einsatz") << "txt_Einsatz" << "10";
        QTest::newRow("Gewinn") << "txt_Gewinn" << "30";
        QTest::newRow("Kredit") << "txt_Kredit" << "50020";
        QTest::newRow("Spielnummer") << "txt_Spiel_Nr" << "1";
        QTest::newRow("Verlauf") << "Txt_Wurf_7(2)" << "8";
    }
    void textfelderGebenIhrenTextGanz() {
        QFETCH(QString, Element);
        QFETCH(QString, Text);
        QTest::mouseClick(Brett().Feldknopf({Feldgruppe::MQ_1, 2}), Qt::LeftButton);
        Wuerfeln(Wurf{{2, 8, 3}});
        auto* Feld = B->Element<QLineEdit>(Element);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Feld);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QVERIFY(i->state().editable);
        QCOMPARE(i->text(QAccessible::Value), Text);
        QCOMPARE(t->characterCount(), Text.size());
        QCOMPARE(t->text(0, t->characterCount()), Text);
        int Links = std::numeric_limits<int>::min();
        for (int Stelle = 0; Stelle < Text.size(); ++Stelle) {
            int Anfang = -1, Ende = -1;
            t->attributes(Stelle, &Anfang, &Ende);
            QCOMPARE(Anfang, 0);
            QCOMPARE(Ende, Text.size());
            // Each character where the box shows it, left to right.
            const QRect r = t->characterRect(Stelle);
            QVERIFY2(QRect(Feld->mapToGlobal(QPoint(0, 0)), Feld->size()).contains(r), qPrintable(Element));
            QVERIFY(r.left() > Links);
            Links = r.left();
        }
        // Tab selects the whole text, as here, and a screen reader reads the selection.
        Feld->selectAll();
        int Anfang = -1, Ende = -1;
        t->selection(0, &Anfang, &Ende);
        QCOMPARE(t->text(Anfang, Ende), Text);
    }

    void wuerfelnNenntSeineTaste() {
        auto* Wuerfeln_ = B->Element<QPushButton>("cmd_Würfeln");
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Wuerfeln_);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), "Würfeln");
        QAccessibleActionInterface* a = i->actionInterface();
        QVERIFY(a);
        QVERIFY(a->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // As AT-SPI joins them: mnemonic, key path, accelerator. Orca speaks the accelerator.
        QCOMPARE(a->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u';'), ";;Alt+W");
        QCOMPARE(i->text(QAccessible::Accelerator), "Alt+W");
        // A field has no key of its own, and presses through its action as before.
        QAccessibleInterface* Feld = QAccessible::queryAccessibleInterface(Brett().Feldknopf(Drei));
        QCOMPARE(Feld->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u';'), "");
        Feld->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Brett().Feldetikett(Drei)->text(), "10");
    }

    // An information window opened by its key: the focus goes from the board straight into the
    // window, not by way of the menu bar's entry, which a screen reader would name (and its name
    // is the window's, said twice then).
    void infofensterKommtOhneUmwegUeberDieMenueleiste() {
        const std::pair<Qt::Key, const char*> Fenster[] = {
            {Qt::Key_R, "frm_Regeln"}, {Qt::Key_V, "frm_vsw"}, {Qt::Key_E, "frm_Erwart"}, {Qt::Key_T, "frm_Werbung"}};
        for (const auto& [Taste, Name] : Fenster) {
            Aktivieren();
            Brett().Feldknopf(Drei)->setFocus();
            Ereignisse.clear();
            QTest::keyClick(Brett().Feldknopf(Drei), Taste, Qt::AltModifier);
            QWidget* f = nullptr;
            QTRY_VERIFY((f = QApplication::activeWindow()) && f->objectName() == QString::fromUtf8(Name));
            for (const Ereignis& e : Ereignisse)
                QVERIFY2(!(e.Art == QAccessible::Focus && qobject_cast<QMenuBar*>(e.Quelle)), Name);
            f->close();
        }
    }
};

}  // namespace tarvel::test

QTEST_MAIN(tarvel::test::ZugaenglichkeitTest)
#include "zugaenglichkeit_test.moc"
