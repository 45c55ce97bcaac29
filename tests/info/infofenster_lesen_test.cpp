// The information windows as a screen reader reads them: the expectation table as three tables
// with their headers, the Velto page as a text with a caret, and neither of them showing a pixel
// of it. (The events that carry focus and caret to a screen reader need Qt's bridge to one; the
// test over AT-SPI, tests/e2e/infofenster_leser.py, hears them.)
#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "info/frm_erwart.h"
#include "info/frm_vsw.h"
#include "info/lesetabelle.h"
#include "info/seitentext.h"
#include "board/zugang/zugang.h"
#include "common/schriften.h"

using namespace tarvel;

namespace {

QAccessibleInterface* Schnittstelle(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The window painted afresh as it stands now, with every child that shows. (Its surface, read at
// once after a change, would still hold the paint from before it: "nothing changed" would then
// compare a picture with itself.)
QImage Bild(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QStringList Namen(const QList<QAccessibleInterface*>& Liste) {
    QStringList n;
    for (QAccessibleInterface* i : Liste) n << i->text(QAccessible::Name);
    return n;
}

// Every label reached through the tree below an interface.
void Sammeln(QAccessibleInterface* i, QList<QObject*>& Gefunden) {
    if (i->object()) Gefunden << i->object();
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* Kind = i->child(k);
        QVERIFY(Kind);
        QCOMPARE(Kind->parent(), i);
        QCOMPARE(i->indexOfChild(Kind), k);
        Sammeln(Kind, Gefunden);
    }
}

}  // namespace

class InfofensterLesenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frm_Erwart> Erwart;

    QAccessibleInterface* Tabelle(int Nr) {
        QAccessibleInterface* f = Schnittstelle(Erwart.get());
        int Gesehen = 0;
        for (int k = 0; k < f->childCount(); ++k)
            if (f->child(k)->role() == QAccessible::Table && Gesehen++ == Nr) return f->child(k);
        return nullptr;
    }
    QLabel* Label(const char* Name) { return Erwart->findChild<QLabel*>(QString::fromLatin1(Name)); }

private slots:
    void initTestCase() {
        Schriften_einrichten();
        Zugang_einrichten();
        Erwart = std::make_unique<frm_Erwart>();
        // Shown, so that each control has its place on the screen.
        Erwart->show();
        QVERIFY(QTest::qWaitForWindowActive(Erwart.get()));
    }
    void cleanupTestCase() { Erwart.reset(); }

    // The window reads top to bottom: the page that holds it all, the chances, the remark, the two
    // comparisons, the conclusion.
    void erwartungenLesenSichInDerReihenfolge() {
        QAccessibleInterface* f = Schnittstelle(Erwart.get());
        QList<QAccessible::Role> Rollen;
        QStringList Texte;
        for (int k = 0; k < f->childCount(); ++k) {
            Rollen << f->child(k)->role();
            Texte << f->child(k)->text(QAccessible::Name).left(20);
        }
        const auto T = QAccessible::Table, S = QAccessible::StaticText, E = QAccessible::EditableText;
        QCOMPARE(Rollen, (QList<QAccessible::Role>{E, T, S, S, S, T, T, S, S}));
        // The comparisons are unnamed: their corner header is their caption, said as they are entered.
        QCOMPARE(Texte, (QStringList{"Seite", "Chancen", "Bemerkung:", "Obwohl die Wahrschei", "Vergleich zwischen d",
                                     "", "", "Das heißt, dass beim", "Das Spiel auf die Fe"}));
        // Each of the 83 captions is in the tree once, and every child knows its parent and place.
        QList<QObject*> Gefunden;
        Sammeln(f, Gefunden);
        const QList<QLabel*> Labels = Erwart->findChildren<QLabel*>();
        QCOMPARE(Labels.size(), 83);
        for (QLabel* l : Labels) QVERIFY2(Gefunden.count(l) == 1, qPrintable(l->objectName()));
    }

    void tabellenHabenKoepfe_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<int>("Zeilen");
        QTest::addColumn<QStringList>("Koepfe");
        QTest::addRow("Chancen") << 0 << 11 << QStringList{"Chancen für:", "Formel:", "Wahrsch.:"};
        QTest::addRow("[1] und [5]") << 1 << 4
                                     << QStringList{"Felder [1] und [5]", "Formel", "Wahrsch.", "Auszahlung", "Erwartung"};
        QTest::addRow("[1] und [6]") << 2 << 4
                                     << QStringList{"Felder [1] und [6]", "Formel", "Wahrsch.", "Auszahlung", "Erwartung"};
    }
    void tabellenHabenKoepfe() {
        QFETCH(int, Nr);
        QFETCH(int, Zeilen);
        QFETCH(QStringList, Koepfe);
        QAccessibleInterface* t = Tabelle(Nr);
        QVERIFY(t);
        QAccessibleTableInterface* Tab = t->tableInterface();
        QVERIFY(Tab);
        QCOMPARE(Tab->rowCount(), Zeilen);
        QCOMPARE(Tab->columnCount(), int(Koepfe.size()));
        QCOMPARE(t->childCount(), (Zeilen + 1) * int(Koepfe.size()));
        for (int s = 0; s < Tab->columnCount(); ++s) {
            // The headers come first among the children, as Qt's bridge counts their columns.
            QCOMPARE(t->child(s)->role(), QAccessible::ColumnHeader);
            QCOMPARE(t->child(s)->text(QAccessible::Name), Koepfe.at(s));
            QCOMPARE(Tab->columnDescription(s), Koepfe.at(s));
        }
        for (int z = 0; z < Tab->rowCount(); ++z)
            for (int s = 0; s < Tab->columnCount(); ++s) {
                QAccessibleInterface* c = Tab->cellAt(z, s);
                QVERIFY(c);
                QCOMPARE(c->role(), QAccessible::Cell);
                QCOMPARE(c->parent(), t);
                QCOMPARE(t->indexOfChild(c), (z + 1) * Tab->columnCount() + s);
                QAccessibleTableCellInterface* Zelle = c->tableCellInterface();
                QVERIFY(Zelle);
                QCOMPARE(Zelle->rowIndex(), z);
                QCOMPARE(Zelle->columnIndex(), s);
                QCOMPARE(Zelle->table(), t);
                QCOMPARE(Namen(Zelle->columnHeaderCells()), QStringList{Koepfe.at(s)});
                QCOMPARE(Namen(Zelle->rowHeaderCells()), QStringList{Tab->cellAt(z, 0)->text(QAccessible::Name)});
                QVERIFY(t->rect().contains(c->rect()));
            }
    }

    // A place left blank, in the header row as below it, is a blank cell: the table has a child at
    // every index it counts, and a blank cell lies in its column and its row.
    void leerePlaetzeSindZellen() {
        QWidget Fenster;
        auto* t = new Lesetabelle(QStringLiteral("Probe"), 3, 2, &Fenster);  // before its labels
        auto Setzen = [&](int z, int s, const char* Text) {
            auto* l = new QLabel(QString::fromLatin1(Text), &Fenster);
            l->setGeometry(10 + 70 * s, 10 + 30 * z, 60, 20);
            t->Setzen(z, s, l);
        };
        Setzen(0, 0, "A");  // (0, 1) blank: a column without a header
        Setzen(0, 2, "C");
        Setzen(1, 0, "a1");
        Setzen(1, 1, "b1");  // (1, 2) blank
        Setzen(2, 0, "a2");
        Setzen(2, 1, "b2");
        Setzen(2, 2, "c2");
        Fenster.show();  // a control has its place on the screen only while it shows
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
        QAccessibleInterface* i = Schnittstelle(t);
        QCOMPARE(i->childCount(), 9);
        QList<QObject*> Gefunden;
        Sammeln(i, Gefunden);
        QCOMPARE(Gefunden.size(), 1 + 7);  // the table and its labels

        QAccessibleInterface* Kopf = i->child(1);
        QCOMPARE(Kopf->role(), QAccessible::ColumnHeader);
        QCOMPARE(Kopf->text(QAccessible::Name), QString());
        QCOMPARE(Kopf->rect(), QRect(Fenster.mapToGlobal(QPoint(80, 10)), QSize(60, 20)));
        QAccessibleTableInterface* Tab = i->tableInterface();
        QCOMPARE(Tab->cellAt(0, 1)->tableCellInterface()->columnHeaderCells(), QList<QAccessibleInterface*>{Kopf});
        QAccessibleInterface* Leer = Tab->cellAt(0, 2);
        QCOMPARE(Leer->role(), QAccessible::Cell);
        QCOMPARE(Leer->rect(), QRect(Fenster.mapToGlobal(QPoint(150, 40)), QSize(60, 20)));
        QCOMPARE(Namen(Leer->tableCellInterface()->columnHeaderCells()), QStringList{"C"});
        QCOMPARE(Namen(Leer->tableCellInterface()->rowHeaderCells()), QStringList{"a1"});
    }

    // Each cell with its row and column, where a formula and its value stand side by side.
    void zellenMitIhrenKoepfen_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<int>("Zeile");
        QTest::addColumn<int>("Spalte");
        QTest::addColumn<QString>("Zelle");
        QTest::addColumn<QString>("Zeilenkopf");
        QTest::addColumn<QString>("Spaltenkopf");
        QTest::addRow("eine Zahl") << 0 << 0 << 2 << "0,30555" << "eine Zahl" << "Wahrsch.:";
        QTest::addRow("Tinn") << 0 << 10 << 1 << "1/216" << "Tinn:  112, 224, 336" << "Formel:";
        QTest::addRow("verliert [1] [5]") << 1 << 0 << 4 << "-192/216" << "Spieler verliert" << "Erwartung";
        QTest::addRow("Formel [1] [6]") << 2 << 1 << 1 << "4 * 1/6 * (1/6 * 5/6 + 5/6 * 1/6) + 2 * 1/5 * 5/6"
                                        << "Eine Zahl gewinnt" << "Formel";
        QTest::addRow("Auszahlung") << 2 << 2 << 3 << "+ 4" << "Beide Zahlen gewinnen" << "Auszahlung";
        // The totals stand below "Erwartung", in a row whose other cells are blank.
        QTest::addRow("Summe [1] [5]") << 1 << 3 << 4 << "- 36/216 = - 1/12" << "" << "Erwartung";
        QTest::addRow("Summe [1] [6]") << 2 << 3 << 4 << "- 36/216 = - 1/12" << "" << "Erwartung";
        QTest::addRow("leer") << 2 << 3 << 2 << "" << "" << "Wahrsch.";
    }
    void zellenMitIhrenKoepfen() {
        QFETCH(int, Nr);
        QFETCH(int, Zeile);
        QFETCH(int, Spalte);
        QFETCH(QString, Zelle);
        QFETCH(QString, Zeilenkopf);
        QFETCH(QString, Spaltenkopf);
        QAccessibleInterface* c = Tabelle(Nr)->tableInterface()->cellAt(Zeile, Spalte);
        QCOMPARE(c->text(QAccessible::Name), Zelle);
        QCOMPARE(Namen(c->tableCellInterface()->columnHeaderCells()), QStringList{Spaltenkopf});
        QCOMPARE(Namen(c->tableCellInterface()->rowHeaderCells()), QStringList{Zeilenkopf});
        // A cell lies below its header, a blank one exactly so.
        const QRect Kopf = c->tableCellInterface()->columnHeaderCells().first()->rect();
        const QRect r = c->rect();
        QVERIFY(r.center().y() > Kopf.bottom());
        QVERIFY(r.left() <= Kopf.right() && r.right() >= Kopf.left());
        if (Zelle.isEmpty()) QCOMPARE(r.left(), Kopf.left());
    }

    // Each caption is also a text whose characters lie where the label draws them: on ink, and
    // found again at their place. Left, centred, and wrapped onto a second line.
    void beschriftungenSindText_data() {
        QTest::addColumn<QString>("Label");
        QTest::addColumn<int>("Stelle");
        QTest::addRow("links") << "lbl_eine_Zahl(3)" << 2;
        QTest::addRow("zentriert") << "lbl_SP_verl(3)" << 3;
        QTest::addRow("Kopf fett") << "lbl_1_5(4)" << 0;
        QTest::addRow("umbrochen, 2. Zeile") << "lbl_1Z_Gew(7)" << 48;
        QTest::addRow("Bemerkung, 2. Zeile") << "lbl_Bemerk(2)" << 110;
    }
    void beschriftungenSindText() {
        QFETCH(QString, Label);
        QFETCH(int, Stelle);
        QLabel* l = Erwart->findChild<QLabel*>(Label);
        QAccessibleTextInterface* t = Schnittstelle(l)->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, t->characterCount()), l->text());
        QVERIFY(!l->text().at(Stelle).isSpace());
        const QRect r = t->characterRect(Stelle);
        QVERIFY(!r.isEmpty());
        const QImage Druck = Bild(*Erwart);
        const QRect Im_Fenster(Erwart->mapFromGlobal(r.topLeft()), r.size());
        bool Tinte = false;
        for (int y = Im_Fenster.top(); y <= Im_Fenster.bottom(); ++y)
            for (int x = Im_Fenster.left(); x <= Im_Fenster.right(); ++x) Tinte |= qGray(Druck.pixel(x, y)) < 128;
        QVERIFY2(Tinte, qPrintable(QStringLiteral("no ink under '%1'").arg(l->text().at(Stelle))));
        QCOMPARE(t->offsetAtPoint(r.center()), Stelle);
    }

    // Tab goes through the captions in reading order, the arrows through a table's cells and
    // on out of it; none of it changes a pixel.
    void pfeileGehenVonZelleZuZelle() {
        // The window has the focus, so that a label with the focus would show it.
        Erwart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Erwart.get()));
        const QImage Vorher = Bild(*Erwart);
        QCOMPARE(Erwart->focusWidget()->objectName(), "Seitentext");
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Tab);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_Erwart(1)"));
        struct Schritt {
            Qt::Key Taste;
            const char* Ziel;
        };
        const Schritt Schritte[] = {
            {Qt::Key_Down, "lbl_eine_Zahl(1)"},   {Qt::Key_Right, "lbl_eine_Zahl(2)"},
            {Qt::Key_Right, "lbl_eine_Zahl(3)"},  {Qt::Key_Right, "lbl_eine_Zahl(3)"},
            {Qt::Key_Up, "lbl_Erwart(3)"},        {Qt::Key_Up, "Seitentext"},
            {Qt::Key_Tab, "lbl_Erwart(1)"},       {Qt::Key_Tab, "lbl_Erwart(2)"},
            {Qt::Key_Left, "lbl_Erwart(1)"},      {Qt::Key_Left, "lbl_Erwart(1)"},
            {Qt::Key_Down, "lbl_eine_Zahl(1)"},   {Qt::Key_Down, "lbl_ein_best_Pasch(1)"},
        };
        for (const Schritt& s : Schritte) {
            QTest::keyClick(Erwart->focusWidget(), s.Taste);
            QCOMPARE(Erwart->focusWidget()->objectName(), QString::fromLatin1(s.Ziel));
        }
        // From the last row of the chances down to the remark; in a comparison from "Erwartung"
        // down through the total, past the blank cells of the totals' row.
        Label("lbl_Tin(2)")->setFocus();
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Down);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_Bemerk(1)"));
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Up);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_Tin(3)"));
        Label("lbl_2Z_Gew(5)")->setFocus();
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Down);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_E_1_5"));
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Left);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_E_1_5"));
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Down);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_1_6(1)"));
        // The last caption is the end: down does not start over at the top.
        Label("lbl_Bemerk(5)")->setFocus();
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Down);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_Bemerk(5)"));
        QTest::keyClick(Erwart->focusWidget(), Qt::Key_Up);
        QCOMPARE(Erwart->focusWidget(), Label("lbl_Bemerk(4)"));

        // The window's focus is a cell of its table.
        Label("lbl_SP_verl(3)")->setFocus();
        QAccessibleInterface* Fokus = Schnittstelle(Erwart.get())->focusChild();
        QVERIFY(Fokus);
        QCOMPARE(Fokus->role(), QAccessible::Cell);
        QCOMPARE(Fokus->text(QAccessible::Name), "96/216");
        QCOMPARE(Fokus->parent(), Schnittstelle(Erwart.get())->child(5));  // "Felder [1] und [5]"
        QCOMPARE(Bild(*Erwart), Vorher);
    }

    // The expectations as one text, for "read all": every caption once, in reading order, a
    // table's row to a line; the page lies nowhere on the screen, as the labels show its words.
    void erwartungenAlsSeite() {
        auto* s = Erwart->findChild<Seitentext*>();
        QVERIFY(s);
        QAccessibleTextInterface* t = Schnittstelle(s)->textInterface();
        QVERIFY(t);
        const QString Text = t->text(0, t->characterCount());
        const QStringList Zeilen = Text.split(u'\n');
        QCOMPARE(Zeilen.first(), "Chancen für:, Formel:, Wahrsch.:");
        QCOMPARE(Zeilen.at(1), "eine Zahl, 1 - (5/6 *5/6) = 11/36, 0,30555");
        QVERIFY(Zeilen.last().startsWith("Das Spiel auf die Felder [1] und [5] ist also weniger riskant"));
        int Stelle = 0;
        for (const QLabel* l : Erwart->findChildren<QLabel*>()) {
            QVERIFY2(Text.count(l->text()) >= 1, qPrintable(l->text()));
            if (Lesetabelle::Von(l)) continue;
            // The captions outside the tables, each a line of its own, in order.
            Stelle = static_cast<int>(Zeilen.indexOf(l->text(), Stelle));
            QVERIFY2(Stelle >= 0, qPrintable(l->text()));
        }
        QVERIFY(t->characterRect(0).isNull());
        QCOMPARE(t->offsetAtPoint(s->mapToGlobal(QPoint(0, 0))), -1);
    }

    // The page's text, line by line as printed, with the caret on the heading.
    void veltoSeiteIstText() {
        frm_vsw Fenster;
        auto* s = Fenster.findChild<Seitentext*>();
        QVERIFY(s);
        QAccessibleInterface* i = Schnittstelle(s);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QVERIFY(i->state().readOnly && i->state().multiLine && i->state().focusable);
        QCOMPARE(i->text(QAccessible::Name), "Seite");
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const QString Deutsch = frm_vsw::Seite(1).join(u'\n');
        QCOMPARE(t->text(0, t->characterCount()), Deutsch);
        QCOMPARE(t->cursorPosition(), 1);
        int Anfang = 0, Ende = 0;
        QCOMPARE(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &Anfang, &Ende).trimmed(),
                 frm_vsw::Seite(1).at(1));
        QCOMPARE(t->textAtOffset(5, QAccessible::WordBoundary, &Anfang, &Ende), "Velto'schen");

        // English: the new text, its caret on its heading.
        t->setCursorPosition(40);
        QCOMPARE(t->cursorPosition(), 40);
        Fenster.findChild<QAction*>(QStringLiteral("mnu_English"))->trigger();
        QCOMPARE(t->text(0, t->characterCount()), frm_vsw::Seite(2).join(u'\n'));
        QCOMPARE(t->cursorPosition(), 1);
    }

    // Alt+E and Alt+D switch the page as the key reaches it, not as the menu bar's shortcut
    // (which would put the focus on the menu entry, where a screen reader stays): the focus
    // stays on the page.
    void veltoSpracheMitAltTaste() {
        frm_vsw Fenster;
        Fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster));
        auto* s = Fenster.findChild<Seitentext*>();
        QCOMPARE(QApplication::focusWidget(), s);
        QAccessibleTextInterface* t = Schnittstelle(s)->textInterface();
        QKeyEvent Frage(QEvent::ShortcutOverride, Qt::Key_E, Qt::AltModifier, QStringLiteral("e"));
        QApplication::sendEvent(s, &Frage);
        QVERIFY(Frage.isAccepted());
        QCOMPARE(t->text(0, t->characterCount()), frm_vsw::Seite(1).join(u'\n'));
        for (const auto& [Taste, Sprache] : {std::pair{Qt::Key_E, 2}, std::pair{Qt::Key_D, 1}}) {
            QTest::keyClick(s, Taste, Qt::AltModifier);
            QCOMPARE(t->text(0, t->characterCount()), frm_vsw::Seite(Sprache).join(u'\n'));
            QCOMPARE(QApplication::focusWidget(), s);
        }
    }

    // The keys of a read-only text move the caret, and each move reaches the screen reader.
    void veltoTastenBewegenDenCaret_data() {
        QTest::addColumn<QList<int>>("Tasten");  // key codes, Ctrl added with Qt::ControlModifier
        QTest::addColumn<int>("Zeile");           // where the caret ends: line and column
        QTest::addColumn<int>("Spalte");
        const int Strg = int(Qt::ControlModifier);
        QTest::addRow("ab") << QList<int>{Qt::Key_Down} << 2 << 0;
        QTest::addRow("ab, rechts") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 3 << 0;
        QTest::addRow("ab in die kürzere Zeile") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down}
                                                 << 4 << 42;
        QTest::addRow("Ende") << QList<int>{Qt::Key_End} << 1 << 78;
        QTest::addRow("Ende, Pos1") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1 << 0;
        QTest::addRow("Strg+Ende") << QList<int>{Strg | Qt::Key_End} << 26 << 0;
        QTest::addRow("Strg+Pos1") << QList<int>{Strg | Qt::Key_Home} << 0 << 0;
        QTest::addRow("Bild ab") << QList<int>{Qt::Key_PageDown} << 26 << 0;
        QTest::addRow("Bild auf") << QList<int>{Qt::Key_Down, Qt::Key_PageUp} << 0 << 0;
        QTest::addRow("Strg+rechts") << QList<int>{Strg | Qt::Key_Right, Strg | Qt::Key_Right} << 1 << 15;
        QTest::addRow("Strg+links") << QList<int>{Strg | Qt::Key_Right, Strg | Qt::Key_Right, Strg | Qt::Key_Left} << 1 << 4;
        QTest::addRow("links am Anfang") << QList<int>{Strg | Qt::Key_Home, Qt::Key_Left} << 0 << 0;
    }
    void veltoTastenBewegenDenCaret() {
        QFETCH(QList<int>, Tasten);
        QFETCH(int, Zeile);
        QFETCH(int, Spalte);
        frm_vsw Fenster;
        Fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster));
        auto* s = Fenster.findChild<Seitentext*>();
        QCOMPARE(Fenster.focusWidget(), s);
        const QImage Vorher = Bild(Fenster);
        for (int t : Tasten)
            QTest::keyClick(s, Qt::Key(t & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));
        const QStringList Zeilen = frm_vsw::Seite(1);
        int Erwartet = Spalte;
        for (int z = 0; z < Zeile; ++z) Erwartet += int(Zeilen.at(z).size()) + 1;
        QCOMPARE(s->Caret(), Erwartet);
        QCOMPARE(Schnittstelle(s)->textInterface()->cursorPosition(), Erwartet);
        // No caret, no frame: the window shows what it showed.
        QCOMPARE(Bild(Fenster), Vorher);
    }

    // Each character lies where the window printed it: the reader's box of the heading's first
    // letter holds ink, and the point in it gives that character back.
    void zeichenLiegenAufDemDruck() {
        frm_vsw Fenster;
        Fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
        auto* s = Fenster.findChild<Seitentext*>();
        QAccessibleTextInterface* t = Schnittstelle(s)->textInterface();
        const QImage Druck = Bild(Fenster);
        const QPoint Fensterursprung = Fenster.mapToGlobal(QPoint(0, 0));
        for (int Stelle : {1, 2, 5, 81 + 4}) {  // "Die V" of the heading, "V" of the line below
            const QRect r = t->characterRect(Stelle).translated(-Fensterursprung);
            QVERIFY2(!r.isEmpty(), qPrintable(QString::number(Stelle)));
            bool Tinte = false;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) Tinte |= qGray(Druck.pixel(x, y)) < 128;
            QVERIFY2(Tinte, qPrintable(QStringLiteral("no ink under character %1 (%2)").arg(Stelle).arg(t->text(Stelle, Stelle + 1))));
            QCOMPARE(t->offsetAtPoint(t->characterRect(Stelle).center()), Stelle);
        }
        // Left of the indent and below the last line there is no character.
        QCOMPARE(t->offsetAtPoint(s->mapToGlobal(QPoint(1, s->fontMetrics().lineSpacing() + 2))), -1);
        QCOMPARE(t->offsetAtPoint(s->mapToGlobal(QPoint(60, s->height() - 1))), -1);
    }

    // The reader lies over the page without covering a pixel of it, nor catching a click.
    void seitentextZeigtNichts() {
        frm_vsw Fenster;
        Fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster));
        auto* s = Fenster.findChild<Seitentext*>();
        const QImage Mit = Bild(Fenster);
        s->hide();
        QCOMPARE(Bild(Fenster), Mit);
        QVERIFY(s->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(s->geometry(), Fenster.Druckflaeche());
    }
};

QTEST_MAIN(InfofensterLesenTest)
#include "infofenster_lesen_test.moc"
