#include "info/frm_regeln.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <array>

#include "info/infofenster.h"
#include "common/twips.h"

namespace tarvel {

namespace {

// One entry per line; an empty entry is a blank line.
constexpr std::array<const char16_t*, 88> Regelzeilen{
    u"Tarvel: Ein Würfelspiel gegen die Bank",
    u"",
    u"Spielablauf:",
    u"Der Spieler setzt Jetons auf ein oder mehrere Felder, indem er mit der linken Maus-",
    u"Taste das entsprechende Feld anklickt.",
    u"",
    u"Je öfter ein Feld angeklickt wird, desto höher ist der Einsatz auf diesem Feld.",
    u"Der maximale Einsatz auf einem Feld beträgt 90 Euro.",
    u"",
    u"Mit der rechten Maustaste lassen sich die Einsätze wieder verringern.",
    u"",
    u"Das Spiel wird durch die Würfel-Taste ausgelöst.",
    u"",
    u"Fährt man mit der Maus über die Felder, werden die möglichen Gewinne angezeigt.",
    u"",
    u"Das Spielbrett besteht aus sieben Spielbereichen:",
    u"",
    u"1) Reihe 1 Links   := 3, = 17  (Summe zweier Würfel)",
    u"2) Reihe 1 Rechts:= 5, = 15  (Summe zweier Würfel)",
    u"",
    u"3) Mitte Links     : Magisches Quadrat:            3*3 Felder mit den Werten 1 bis  9",
    u"4) Mitte Rechts  : Magisches Pasch-Quadrat: 3*3 Feldern mit den Werten 11 bis 99",
    u"",
    u"5) Spalte Mitte   : < 15,  = 15,  > 15  (Summe dreier Würfel)",
    u"",
    u"6) Reihe 2  :   Sequenzen von  123  bis  789",
    u"",
    u"7) Reihe 3  :   Tinn   112,  224,  336",
    u"",
    u"Feld = 3 und Feld = 17",
    u"Ist die Summe zweier Würfel 3 bzw. 17 und liegt auf dem passenden Feld ein Einsatz,",
    u"so zahlt die Bank den 9-fachen Einsatz dazu, dh. der Spieler erhält den",
    u"10-fachen Einsatz.",
    u"Kommt die Summe zweimal vor, z.B. wenn 1, 1 und 2 fallen (2 mal(1+2=3)),",
    u"so wird nicht doppelt ausgezahlt.",
    u"",
    u"Feld = 5 und Feld = 15",
    u"Ist die Summe zweier Würfel 5 bzw. 15 und liegt auf dem passenden Feld ein Einsatz,",
    u"so zahlt die Bank den 4-fachen Einsatz dazu, dh. der Spieler erhält den",
    u"5-fachen Einsatz.",
    u"Kommt die Summe zweimal vor, z.B. wenn 6, 6 und 9 fallen (2 mal(6+9=15)),",
    u"so wird nicht doppelt ausgezahlt.",
    u"",
    u"Magisches Quadrat:",
    u"3*3 Felder mit den Werten 1 bis 9",
    u"Hier werden einzelne Zahlen gespielt. Liegen auf einem oder mehreren Feldern des",
    u"magischen Quadrats Jetons, zahlt die Bank den 2-fachen Einsatz dazu für die Felder,",
    u"die den gewürfelten Zahlen entsprechen, dh. der Spieler erhält den",
    u"3-fachen Einsatz.",
    u"Fällt ein Pasch (zwei gleiche Zahlen), erhält der Spieler trotzdem nur den doppelten",
    u"Einsatz dazu.",
    u"",
    u"Magisches Pasch-Quadrat:",
    u"3*3 Felder mit den Werten 11 bis 99",
    u"Hier werden Pasche (zwei gleiche Zahlen) gespielt. Auf diesen Feldern zahlt die Bank",
    u"den 29-fachen Einsatz dazu für die Felder, die den gewürfelten Zahlen entsprechen,",
    u"dh. der Spieler erhält den ",
    u"30-fachen Einsatz.",
    u"",
    u"Spalte Mitte: < 15,  = 15,  > 15  (Summe dreier Würfel)",
    u"",
    u"oberstes Feld: < 15:",
    u"Ist die Summe aller drei Würfel kleiner als 15 und hat der Spieler",
    u"auf das Feld gesetzt, erhält er den einfachen Einsatz dazu, dh. der Spieler erhält den",
    u"2-fachen Einsatz.",
    u"",
    u"mittleres Feld: = 15:",
    u"Ist die Summe aller drei Würfel genau 15 und hat der Spieler",
    u"auf das Feld gesetzt, erhält er den 14-fachen Einsatz dazu, dh. der Spieler erhält den",
    u"15-fachen Einsatz.",
    u"",
    u"unteres Feld: > 15:",
    u"Ist die Summe aller drei Würfel größer als 15 und hat der Spieler",
    u"auf das Feld gesetzt, erhält er den einfachen Einsatz dazu, dh. der Spieler erhält den",
    u"2-fachen Einsatz.",
    u"",
    u"Reihe 2: Sequenzen von  123  bis  789",
    u"Die sieben Felder zeigen Sequenzen. Fällt eine Sequenz mit Einsatz, so zahlt die",
    u"Bank den 99-fachen Einsatz dazu, dh. der Spieler erhält den",
    u"100-fachen Einsatz.",
    u"",
    u"Reihe 3: Tinn 112, 224, 336",
    u"Die drei Felder zeigen Tinns. Ein Tinn besteht aus einem Pasch, und die Summe",
    u"der beiden Zahlen des Paschs ergibt die dritte Zahl (1 + 1 = 2, 2 + 2 = 4, 3 + 3 = 6).",
    u"Fällt ein Tinn mit Einsatz, so zahlt die Bank den 199-fachen Einsatz dazu,",
    u"dh. der Spieler erhält den",
    u"200-fachen Einsatz.",
    u"",
};

bool Ist_Pfeiltaste(int Taste) {
    return Taste == Qt::Key_Left || Taste == Qt::Key_Up || Taste == Qt::Key_Right ||
           Taste == Qt::Key_Down;
}

}  // namespace

QString Regeltext() {
    QString Text;
    for (const char16_t* Zeile : Regelzeilen) {
        Text += QString::fromUtf16(Zeile);
        Text += QStringLiteral("\r\n");
    }
    return Text;
}

frm_Regeln::frm_Regeln() : txt_Regeln(new QPlainTextEdit(this)) {
    Infofenster_einrichten(*this, QStringLiteral("frm_Regeln"), QStringLiteral("Regeln"), 6960, 6255);

    txt_Regeln->setObjectName(QStringLiteral("txt_Regeln"));
    txt_Regeln->setGeometry(Twips_Rechteck(120, 120, 6735, 6015));
    txt_Regeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Regeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_Regeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_Regeln->setReadOnly(true);
    // Read-only alone would hide the cursor; the reader moves through the text with the arrows.
    txt_Regeln->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_Regeln->installEventFilter(this);
    // The wheel reaches the box through its viewport, where Ctrl would make it zoom.
    txt_Regeln->viewport()->installEventFilter(this);
    // Ctrl+C and Ctrl+A do nothing here, so no menu may offer "Kopieren Strg+C" either.
    txt_Regeln->setContextMenuPolicy(Qt::NoContextMenu);
}

void frm_Regeln::Regeln_aufbauen() {
    Zugewiesen = Regeltext();
    // Every paint assigns the text, but the box is only refilled when it holds something else:
    // refilling would repaint the box, which repaints this window, and would send the reader
    // back to the top on every repaint.
    QString Absaetze = Zugewiesen;
    Absaetze.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txt_Regeln->toPlainText() != Absaetze) txt_Regeln->setPlainText(Zugewiesen);
}

void frm_Regeln::paintEvent(QPaintEvent*) { Regeln_aufbauen(); }

void frm_Regeln::showEvent(QShowEvent* Ereignis) {
    QWidget::showEvent(Ereignis);
    // The box covers nearly all of the window, and an uncovered window is shown again from the
    // backing store without a paint; its expose counts as a paint as well.
    if (QWindow* Fenster = windowHandle()) {
        Fenster->removeEventFilter(this);
        Fenster->installEventFilter(this);
    }
}

bool frm_Regeln::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt == txt_Regeln && Ereignis->type() == QEvent::KeyPress) {
        // Only the arrow keys reach the box, whatever the modifiers; every other key is dropped.
        const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
        return !Ist_Pfeiltaste(Taste->key());
    }
    if (Objekt == txt_Regeln->viewport() && Ereignis->type() == QEvent::MouseButtonPress) {
        // A press starts a new selection, inside the old one as well: the box offers no copy, so
        // its selection cannot be dragged out either. Such a drag would run a loop of its own
        // inside the box's mouse handling, and a close in that loop would destroy this window
        // while the box is still at work. The cursor goes where Qt's own press puts it; the view
        // keeps its place, as after that press.
        const auto* Maus = static_cast<QMouseEvent*>(Ereignis);
        if (Maus->button() == Qt::LeftButton && Maus->modifiers() != Qt::ShiftModifier &&
            txt_Regeln->textCursor().hasSelection()) {
            QScrollBar* Bildlauf = txt_Regeln->verticalScrollBar();
            const int Stand = Bildlauf->value();
            txt_Regeln->setTextCursor(txt_Regeln->cursorForPosition(Maus->position().toPoint()));
            Bildlauf->setValue(Stand);
        }
    }
    if (Objekt == txt_Regeln->viewport() && Ereignis->type() == QEvent::Wheel) {
        // The box keeps its one font size: with Ctrl held the wheel scrolls as it does without.
        const auto* Rad = static_cast<QWheelEvent*>(Ereignis);
        if (Rad->modifiers() & Qt::ControlModifier) {
            QWheelEvent Ohne_Strg(Rad->position(), Rad->globalPosition(), Rad->pixelDelta(), Rad->angleDelta(),
                                  Rad->buttons(), Rad->modifiers() & ~Qt::ControlModifier, Rad->phase(),
                                  Rad->inverted(), Rad->source());
            QCoreApplication::sendEvent(Objekt, &Ohne_Strg);
            Ereignis->setAccepted(Ohne_Strg.isAccepted());
            return true;
        }
    }
    if (Objekt == windowHandle() && Ereignis->type() == QEvent::Expose) Regeln_aufbauen();
    return QWidget::eventFilter(Objekt, Ereignis);
}

}  // namespace tarvel
