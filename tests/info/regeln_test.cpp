// The rules window: the text itself, and a box that only the arrow keys move through.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "info/frm_regeln.h"
#include "common/twips.h"
#include "common/schriften.h"

using namespace tarvel;

namespace {

// The text ends with CR LF, so splitting leaves one empty piece after it; dropping that piece
// gives one entry per line. For example, "a\r\n\r\n" splits into "a", "" and "", and the result is
// "a" and "".
QStringList Zeilen() {
    QStringList z = Regeltext().split(QStringLiteral("\r\n"));
    z.removeLast();  // what follows the last CR LF
    return z;
}

// Numbers are counted from 1, as in the rows below: Zeile(1) is the line that starts with "Tarvel:
// ". The list is built again on each call. A number outside 1 to 88 fails in at().
QString Zeile(int Nr) { return Zeilen().at(Nr - 1); }

}  // namespace

// Each test function gets a new, still hidden window from init() and loses it in cleanup(). Only
// the drag test builds and closes a window of its own.
class RegelnTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frm_Regeln> Fenster;
    // Looks the box up by its object name on each call. A missing or renamed box gives a null
    // pointer, which fensterUndBox checks first.
    QPlainTextEdit* Box() { return Fenster->findChild<QPlainTextEdit*>(QStringLiteral("txt_Regeln")); }

    // The box is filled only once the window is painted, so showing it is not enough. This waits
    // until the text has arrived.
    void Zeigen() {
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        QTRY_VERIFY(!Box()->toPlainText().isEmpty());
    }

private slots:
    void initTestCase() { Schriften_einrichten(); }
    // Runs before every test function and before each of its data rows, so every row starts with
    // the cursor and the scroll bar at the top.
    void init() { Fenster = std::make_unique<frm_Regeln>(); }
    // The tests that use Fenster never close it; a closed window destroys itself, as the drag test
    // shows, so it would then be destroyed a second time here.
    void cleanup() { Fenster.reset(); }

    void textHat88ZeilenMitCrLf() {
        const QString Text = Regeltext();
        QVERIFY(Text.startsWith(QStringLiteral("Tarvel: ")));
        QVERIFY(Text.endsWith(QStringLiteral("200-fachen Einsatz.\r\n\r\n")));
        // No line break other than CR LF: neither a lone CR nor a lone LF.
        QCOMPARE(Text.count(u'\r'), 88);
        QCOMPARE(Text.count(u'\n'), 88);
        // The CR count and the LF count are each 88, and so is the count of pairs, so every CR
        // stands directly before an LF.
        QCOMPARE(Text.count(QStringLiteral("\r\n")), 88);
        const QStringList z = Zeilen();
        QCOMPARE(z.size(), 88);
        // Empty lines: 22, the same number as the Leerzeile rows in wortgetreueZeilen_data.
        QCOMPARE(z.count(QString()), 22);
        QVERIFY(z.first().size() > QStringLiteral("Tarvel: ").size());  // a subtitle follows
        // Each letter is checked on its own, so a failure names the letter that was lost.
        for (QChar c : {u'ä', u'ö', u'ü', u'ß'}) QVERIFY2(Text.contains(c), qPrintable(QString(c)));
    }

    void wortgetreueZeilen_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QString>("Text");
        const QList<QPair<int, QString>> Zeilen{
            {3, "Spielablauf:"},
            {5, "Taste das entsprechende Feld anklickt."},
            {8, "Der maximale Einsatz auf einem Feld beträgt 90 Euro."},
            {12, "Das Spiel wird durch die Würfel-Taste ausgelöst."},
            {16, "Das Spielbrett besteht aus sieben Spielbereichen:"},
            {18, "1) Reihe 1 Links   := 3, = 17  (Summe zweier Würfel)"},
            {19, "2) Reihe 1 Rechts:= 5, = 15  (Summe zweier Würfel)"},
            {21, "3) Mitte Links     : Magisches Quadrat:            3*3 Felder mit den Werten 1 bis  9"},
            {22, "4) Mitte Rechts  : Magisches Pasch-Quadrat: 3*3 Feldern mit den Werten 11 bis 99"},
            {24, "5) Spalte Mitte   : < 15,  = 15,  > 15  (Summe dreier Würfel)"},
            {26, "6) Reihe 2  :   Sequenzen von  123  bis  789"},
            {28, "7) Reihe 3  :   Tinn   112,  224,  336"},
            {30, "Feld = 3 und Feld = 17"},
            {33, "10-fachen Einsatz."},
            {35, "so wird nicht doppelt ausgezahlt."},
            {37, "Feld = 5 und Feld = 15"},
            {40, "5-fachen Einsatz."},
            {42, "so wird nicht doppelt ausgezahlt."},
            {44, "Magisches Quadrat:"},
            {45, "3*3 Felder mit den Werten 1 bis 9"},
            {49, "3-fachen Einsatz."},
            {51, "Einsatz dazu."},
            {53, "Magisches Pasch-Quadrat:"},
            {54, "3*3 Felder mit den Werten 11 bis 99"},
            {57, "dh. der Spieler erhält den "},
            {58, "30-fachen Einsatz."},
            {60, "Spalte Mitte: < 15,  = 15,  > 15  (Summe dreier Würfel)"},
            {62, "oberstes Feld: < 15:"},
            {65, "2-fachen Einsatz."},
            {67, "mittleres Feld: = 15:"},
            {70, "15-fachen Einsatz."},
            {72, "unteres Feld: > 15:"},
            {75, "2-fachen Einsatz."},
            {77, "Reihe 2: Sequenzen von  123  bis  789"},
            {79, "Bank den 99-fachen Einsatz dazu, dh. der Spieler erhält den"},
            {80, "100-fachen Einsatz."},
            {82, "Reihe 3: Tinn 112, 224, 336"},
            {86, "dh. der Spieler erhält den"},
            {87, "200-fachen Einsatz."},
        };
        // The tags "Zeile N" and "Leerzeile N" use different words, so no two tags are the same.
        for (const auto& [Nr, Text] : Zeilen) QTest::addRow("Zeile %d", Nr) << Nr << Text;
        for (int Nr : {2, 6, 9, 11, 13, 15, 17, 20, 23, 25, 27, 29, 36, 43, 52, 59, 61, 66, 71, 76, 81, 88})
            QTest::addRow("Leerzeile %d", Nr) << Nr << QString();
    }
    // Compares the whole line, so a changed space fails as well.
    void wortgetreueZeilen() {
        QFETCH(int, Nr);
        QFETCH(QString, Text);
        QCOMPARE(Zeile(Nr), Text);
    }

    // The lines in free wording: each keeps its numbers and examples, and breaks where the
    // quoted line after it carries on.
    void freieZeilen_data() {
        QTest::addColumn<int>("Nr");
        QTest::addColumn<QStringList>("Enthaelt");
        QTest::addColumn<QString>("Ende");
        QTest::addRow("4") << 4 << QStringList{"link"} << "Maus-";
        QTest::addRow("31") << 31 << QStringList{"3", "17"} << ",";
        QTest::addRow("32") << 32 << QStringList{"9"} << "erhält den";
        QTest::addRow("34") << 34 << QStringList{"1, 1 und 2", "2 mal(1+2=3)"} << ",";
        QTest::addRow("38") << 38 << QStringList{"5", "15"} << ",";
        QTest::addRow("39") << 39 << QStringList{"4"} << "erhält den";
        QTest::addRow("41") << 41 << QStringList{"6, 6 und 9", "2 mal(6+9=15)"} << ",";
        QTest::addRow("47") << 47 << QStringList{"2"} << "Felder,";
        QTest::addRow("48") << 48 << QStringList{} << "erhält den";
        QTest::addRow("50") << 50 << QStringList{"Pasch"} << "doppelten";
        QTest::addRow("56") << 56 << QStringList{"29"} << ",";
        QTest::addRow("63") << 63 << QStringList{"15"} << "Spieler";
        QTest::addRow("68") << 68 << QStringList{"15"} << "Spieler";
        QTest::addRow("69") << 69 << QStringList{"14"} << "erhält den";
        QTest::addRow("73") << 73 << QStringList{"15"} << "Spieler";
        QTest::addRow("78") << 78 << QStringList{"Sequenz"} << "die";
        QTest::addRow("84") << 84 << QStringList{} << "(1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6).";
        QTest::addRow("85") << 85 << QStringList{"199"} << ",";
    }
    // Every piece must occur somewhere in the line, and the line must end with Ende. A failure
    // prints the whole line.
    void freieZeilen() {
        QFETCH(int, Nr);
        QFETCH(QStringList, Enthaelt);
        QFETCH(QString, Ende);
        const QString z = Zeile(Nr);
        for (const QString& Teil : Enthaelt) QVERIFY2(z.contains(Teil), qPrintable(z));
        QVERIFY2(z.endsWith(Ende), qPrintable(z));
    }

    // Both lines end in "erhält den", which the next lines, 65 and 75, carry on with "2-fachen
    // Einsatz.".
    void zeile74WiederholtZeile64() {
        QCOMPARE(Zeile(74), Zeile(64));
        QVERIFY(Zeile(64).endsWith(QStringLiteral("erhält den")));
    }

    // The sizes are in twips and are turned into pixels by Px and Twips_Rechteck, so they follow
    // the same conversion as the window code.
    void fensterUndBox() {
        QCOMPARE(Fenster->objectName(), "frm_Regeln");
        QCOMPARE(Fenster->windowTitle(), "Regeln");
        QCOMPARE(Fenster->size(), QSize(Px(6960), Px(6255)));
        QPlainTextEdit* t = Box();
        QVERIFY(t);
        QCOMPARE(t->geometry(), Twips_Rechteck(120, 120, 6735, 6015));
        QVERIFY(t->isReadOnly());
        // The lines wrap at the box width, so no horizontal scroll bar is needed and it is turned
        // off.
        QCOMPARE(t->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Until the first paint, neither the box nor Text() holds the text.
    void boxBleibtLeerBisZumErstenZeichnen() {
        QVERIFY(Box()->toPlainText().isEmpty());
        QVERIFY(Fenster->Text().isEmpty());
        Zeigen();
        QCOMPARE(Fenster->Text(), Regeltext());
        QString Absaetze = Regeltext();
        // The box keeps paragraphs apart with "\n" only, so each CR LF becomes a single "\n"
        // before the comparison.
        Absaetze.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(Box()->toPlainText(), Absaetze);
        QCOMPARE(Box()->document()->firstBlock().text(), Zeile(1));
        QVERIFY(Box()->verticalScrollBar()->maximum() > 0);  // the text is longer than the box
    }

    // Every paint assigns the text again; the reader must not be thrown back to the top.
    void neuesZeichnenBehaeltDieStelle() {
        // Forty presses of the down arrow move the cursor and scroll the view, both away from the
        // top.
        Zeigen();
        for (int i = 0; i < 40; ++i) QTest::keyClick(Box(), Qt::Key_Down);
        const int Stelle = Box()->textCursor().position();
        const int Bildlauf = Box()->verticalScrollBar()->value();
        QVERIFY(Stelle > 0);
        QVERIFY(Bildlauf > 0);
        // repaint() paints at once, so the new assignment made during that paint has happened
        // before the comparisons below.
        Fenster->repaint();
        // Also calls the assignment directly, outside of a paint.
        Fenster->Regeln_aufbauen();
        QCOMPARE(Box()->textCursor().position(), Stelle);
        QCOMPARE(Box()->verticalScrollBar()->value(), Bildlauf);
        QCOMPARE(Fenster->Text(), Regeltext());
    }

    // Keys that a read-only box would act on: paging, Home and End, Ctrl+A to select all, Tab to
    // move the focus. Here none of them may change anything.
    void tastenOhneWirkung_data() {
        QTest::addColumn<int>("Taste");
        QTest::addColumn<Qt::KeyboardModifiers>("Umschalt");
        // Wrapped in the flags type so that it matches the column type.
        const auto Ohne = Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::addRow("Buchstabe") << int(Qt::Key_A) << Ohne;
        QTest::addRow("Großbuchstabe") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::addRow("Ziffer") << int(Qt::Key_7) << Ohne;
        QTest::addRow("Leertaste") << int(Qt::Key_Space) << Ohne;
        QTest::addRow("Enter") << int(Qt::Key_Return) << Ohne;
        QTest::addRow("Rückschritt") << int(Qt::Key_Backspace) << Ohne;
        QTest::addRow("Entf") << int(Qt::Key_Delete) << Ohne;
        QTest::addRow("Bild auf") << int(Qt::Key_PageUp) << Ohne;
        QTest::addRow("Bild ab") << int(Qt::Key_PageDown) << Ohne;
        QTest::addRow("Pos1") << int(Qt::Key_Home) << Ohne;
        QTest::addRow("Ende") << int(Qt::Key_End) << Ohne;
        QTest::addRow("Strg+Ende") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("Strg+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("Tab") << int(Qt::Key_Tab) << Ohne;
    }
    void tastenOhneWirkung() {
        QFETCH(int, Taste);
        QFETCH(Qt::KeyboardModifiers, Umschalt);
        Zeigen();
        // Put the cursor inside the text, so that keys that jump or scroll would show.
        for (int i = 0; i < 20; ++i) QTest::keyClick(Box(), Qt::Key_Down);
        // One step to the right leaves the start of the line, so Home would show a change.
        QTest::keyClick(Box(), Qt::Key_Right);
        const QString Vorher = Box()->toPlainText();
        // The anchor is kept as well as the position, so a selection made by a key (Ctrl+A, Shift)
        // is caught too.
        const QTextCursor Cursor = Box()->textCursor();
        const int Bildlauf = Box()->verticalScrollBar()->value();

        // The column holds an int, so it is cast back to a key here.
        QTest::keyClick(Box(), Qt::Key(Taste), Umschalt);

        QCOMPARE(Box()->toPlainText(), Vorher);
        QCOMPARE(Box()->textCursor().position(), Cursor.position());
        QCOMPARE(Box()->textCursor().anchor(), Cursor.anchor());
        QCOMPARE(Box()->verticalScrollBar()->value(), Bildlauf);
    }

    void strgCKopiertNichts() {
        Zeigen();
        // A known value is put in first, so an unchanged clipboard can be told apart from a copy.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        // Six presses of Shift+Right select the first six characters.
        for (int i = 0; i < 6; ++i) QTest::keyClick(Box(), Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(Box()->textCursor().hasSelection());
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "vorher");
    }

    // Ctrl with the wheel would zoom a read-only box; here the wheel scrolls, at the one font size.
    void strgMausradBlaettertOhneZoom() {
        // First a plain wheel turn, then one with Ctrl. Each must scroll further down and leave
        // the point size as it was.
        Zeigen();
        const qreal Groesse = Box()->font().pointSizeF();
        for (Qt::KeyboardModifiers Umschalt : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            const int Bildlauf = Box()->verticalScrollBar()->value();
            const QPointF Mitte = Box()->viewport()->rect().center();
            // An angle delta of (0, -120) is one notch toward the user, which moves the view down
            // and raises the scroll bar's value. There is no pixel delta and no inversion.
            QWheelEvent Rad(Mitte, Box()->viewport()->mapToGlobal(Mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Umschalt, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Box()->viewport(), &Rad);
            QVERIFY(Box()->verticalScrollBar()->value() > Bildlauf);
            QCOMPARE(Box()->font().pointSizeF(), Groesse);
        }
        // Showing the window again paints it again, and so assigns the text again; the size must
        // still be the same.
        Fenster->hide();
        Zeigen();
        QCOMPARE(Box()->font().pointSizeF(), Groesse);
    }

    // The keys cannot copy, so no menu offers to.
    void keinKontextmenue() {
        // The right click is sent straight to the viewport, while a selection exists that a menu
        // could offer to copy.
        Zeigen();
        for (int i = 0; i < 6; ++i) QTest::keyClick(Box(), Qt::Key_Right, Qt::ShiftModifier);
        const QPoint Stelle = Box()->viewport()->rect().center();
        QContextMenuEvent Rechtsklick(QContextMenuEvent::Mouse, Stelle, Box()->viewport()->mapToGlobal(Stelle));
        QApplication::sendEvent(Box()->viewport(), &Rechtsklick);
        QVERIFY(!QApplication::activePopupWidget());
        // Every top-level widget is checked, not only the active popup, so a menu shown in any
        // other way is caught too.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!(qobject_cast<QMenu*>(w) && w->isVisible()));
    }

    // Each arrow moves the cursor. With Shift it selects; Ctrl+Right jumps by a word without
    // selecting.
    void pfeiltastenBewegenDenCursor_data() {
        QTest::addColumn<int>("Taste");
        QTest::addColumn<Qt::KeyboardModifiers>("Umschalt");
        QTest::addColumn<bool>("Markiert");
        const auto Ohne = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto Shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::addRow("links") << int(Qt::Key_Left) << Ohne << false;
        QTest::addRow("rechts") << int(Qt::Key_Right) << Ohne << false;
        QTest::addRow("auf") << int(Qt::Key_Up) << Ohne << false;
        QTest::addRow("ab") << int(Qt::Key_Down) << Ohne << false;
        QTest::addRow("Shift+links") << int(Qt::Key_Left) << Shift << true;
        QTest::addRow("Shift+rechts") << int(Qt::Key_Right) << Shift << true;
        QTest::addRow("Shift+auf") << int(Qt::Key_Up) << Shift << true;
        QTest::addRow("Shift+ab") << int(Qt::Key_Down) << Shift << true;
        QTest::addRow("Strg+rechts") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }
    void pfeiltastenBewegenDenCursor() {
        QFETCH(int, Taste);
        QFETCH(Qt::KeyboardModifiers, Umschalt);
        QFETCH(bool, Markiert);
        Zeigen();
        // Five steps down and one to the right keep the cursor away from the start, where Left and
        // Up could not move.
        for (int i = 0; i < 5; ++i) QTest::keyClick(Box(), Qt::Key_Down);
        QTest::keyClick(Box(), Qt::Key_Right);
        const int Vorher = Box()->textCursor().position();

        QTest::keyClick(Box(), Qt::Key(Taste), Umschalt);

        QVERIFY(Box()->textCursor().position() != Vorher);
        QCOMPARE(Box()->textCursor().hasSelection(), Markiert);
        QVERIFY(!Box()->toPlainText().isEmpty());
    }

    // A press inside the selection and a move with the button held select anew, as they do
    // outside it: the selected text is not dragged out. A drag runs a loop of its own inside the
    // box's mouse move; the window closed in that loop (its close box, Escape, the end of the
    // game) was destroyed under the box, which then went on in freed memory. Under X11 that loop
    // is real; offscreen a drag returns at once and leaves the old selection.
    void markierungWirdNichtHinausgezogen() {
        // Nothing owns F. The QPointer below becomes null when F is destroyed, which shows whether
        // the close has happened yet.
        auto* F = new frm_Regeln;  // its close destroys it, as in the game
        const QPointer<frm_Regeln> Lebt(F);
        F->show();
        QVERIFY(QTest::qWaitForWindowExposed(F));
        auto* T = F->findChild<QPlainTextEdit*>(QStringLiteral("txt_Regeln"));
        QTRY_VERIFY(!T->toPlainText().isEmpty());
        // This selects characters 0 to 10, so position 5, where the press lands, lies inside the
        // selection.
        for (int i = 0; i < 10; ++i) QTest::keyClick(T, Qt::Key_Right, Qt::ShiftModifier);
        QTextCursor Mitte(T->document());
        Mitte.setPosition(5);
        const QPoint Druck = T->cursorRect(Mitte).center();
        // The target lies three text lines below the press.
        const QPoint Ziel = Druck + QPoint(0, 3 * T->fontMetrics().height());

        bool In_der_Bewegung = false;
        bool Zerstoert_in_der_Bewegung = false;
        QObject Zeuge;
        // Zeuge is the context of the connection, so it ends with this function, before the locals
        // that the lambda holds by reference are gone.
        connect(T, &QObject::destroyed, &Zeuge, [&] { Zerstoert_in_der_Bewegung = In_der_Bewegung; });
        // Should the move run a loop, the window closes in it, and the drag ends a little later.
        QTimer::singleShot(0, F, [F] { F->close(); });
        // The cancel is tied to Zeuge, so it does not fire after this function has returned.
        QTimer::singleShot(300, &Zeuge, &QDrag::cancel);

        // sendEvent delivers each event at once, so In_der_Bewegung is true exactly while the box
        // handles the move.
        QWidget* V = T->viewport();
        QMouseEvent Druecken(QEvent::MouseButtonPress, Druck, V->mapToGlobal(Druck), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(V, &Druecken);
        // A move changes no button, so the button is NoButton, while the held buttons are
        // LeftButton.
        QMouseEvent Ziehen(QEvent::MouseMove, Ziel, V->mapToGlobal(Ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        In_der_Bewegung = true;
        QApplication::sendEvent(V, &Ziehen);
        In_der_Bewegung = false;
        QVERIFY2(!Zerstoert_in_der_Bewegung, "the window was destroyed inside the box's mouse move");
        QVERIFY(Lebt);
        // The anchor at 5, where the press was, shows a new selection; the old one from 0 to 10 is
        // gone.
        QCOMPARE(T->textCursor().anchor(), 5);
        QCOMPARE(T->textCursor().position(), T->cursorForPosition(Ziel).position());
        QMouseEvent Loslassen(QEvent::MouseButtonRelease, Ziel, V->mapToGlobal(Ziel), Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(V, &Loslassen);
        // QTRY_VERIFY processes events, so the 0 ms timer runs here, closes F, and the close
        // destroys it.
        QTRY_VERIFY(!Lebt);
    }

    // The press that starts a new selection puts the cursor on the line pressed; a line cut off
    // at the bottom of the box is not scrolled into view for that (nor by Qt's own press).
    void druckInDieMarkierungBehaeltDieStelle() {
        Zeigen();
        // Three steps down with Shift build a selection, which the press must then end.
        for (int i = 0; i < 3; ++i) QTest::keyClick(Box(), Qt::Key_Down, Qt::ShiftModifier);
        const QPoint Unten(Box()->viewport()->width() / 2, Box()->viewport()->height() - 1);
        const QRect Zeile = Box()->cursorRect(Box()->cursorForPosition(Unten));
        // A precondition: the line under the bottom pixel must reach below the viewport, or the
        // test proves nothing.
        QVERIFY2(Zeile.bottom() >= Box()->viewport()->height(), "the bottom line is not cut off");
        const int Bildlauf = Box()->verticalScrollBar()->value();
        // The press lands on the cut-off line. It must neither scroll nor keep the selection.
        QTest::mousePress(Box()->viewport(), Qt::LeftButton, {}, Unten);
        QCOMPARE(Box()->verticalScrollBar()->value(), Bildlauf);
        QVERIFY(!Box()->textCursor().hasSelection());
        QTest::mouseRelease(Box()->viewport(), Qt::LeftButton, {}, Unten);
    }
};

// Creates the QApplication that the windows and the clipboard need, then runs every slot. The moc
// include below is needed because the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(RegelnTest)
#include "regeln_test.moc"
