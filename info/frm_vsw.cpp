/*
 * The information page about the dice, in German or English: a fixed-size window with a menu bar
 * whose two entries switch the language. Each page is a list of lines handed to a Seitentext child
 * that lies over the print area and holds the focus. That same child prints the lines in
 * paintEvent, so what a screen reader is told and what is drawn come from one list. Choosing a
 * language stores it, resets the child's page and repaints at once.
 */
#include "info/frm_vsw.h"

#include <QMenuBar>
#include <QPainter>

#include "info/infofenster.h"
#include "info/seitentext.h"
#include "common/befehlstasten.h"
#include "common/twips.h"

namespace tarvel {

namespace {

// Fills only the print area below the menu bar; the bar paints itself.
const QColor Hintergrund(128, 255, 255);

// An empty QString becomes a blank line; the title line carries 46 spaces of padding between its
// two parts.
QStringList Deutsche_Seite() {
    return {
        QString(),
        QStringLiteral("Die Velto'schen Würfel:") + QString(46, u' ') + QStringLiteral("25.9.1998"),
        QString(),
        QStringLiteral("Die Velto'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,"),
        QStringLiteral("sie enthalten jede Zahl von 1 - 9 zweimal."),
        QStringLiteral("Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5."),
        QStringLiteral("Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."),
        QString(),
        QStringLiteral("Die drei Velto'schen Würfel sind derart gestaltet, daß es nach Wahl eines"),
        QStringLiteral("beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit"),
        QStringLiteral("von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen"),
        QStringLiteral("Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."),
        QString(),
        QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."),
        QStringLiteral("um 1/36 weniger als 1/3."),
        QStringLiteral("Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."),
        QString(),
        QStringLiteral("Es gibt über hundert Spiele mit den Velto'schen Würfeln"),
        QStringLiteral("Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"),
        QStringLiteral("Strategie-Spiele"),
        QString(),
        QStringLiteral("Eines davon ist Tarvel: ein Glücksspiel, bei dem Sie mit den drei Würfeln"),
        QStringLiteral("auf 35 Feldern gegen die Bank setzen. Die Regeln stehen im Menü unter"),
        QStringLiteral("\"Regeln\", die Chancen der einzelnen Felder unter \"Erwartungswerte\"."),
        QString(),
        QStringLiteral("Viel Spaß beim Spielen!"),
        QString(),
    };
}

// Unlike the German page, this one ends with a text line of its own rather than a blank one.
QStringList Englische_Seite() {
    return {
        QString(),
        QStringLiteral("Velto'ian Dice"),
        QString(),
        QStringLiteral("The Velto'ian Dice are a set of 3 different dice."),
        QStringLiteral("The Velto'ian Dice contain all numbers from 1 to 9, each twice."),
        QStringLiteral("The sum of numbers of each die is 30, the mean value is 5."),
        QStringLiteral("The numbers in opposite have the sum 9 or 10 or 11."),
        QString(),
        QStringLiteral("The concept of the 3 Velto'ian Dice is that after choosing one die there is always"),
        QStringLiteral("another die which wins with a chance of 17 to 16 to throw a higher number. "),
        QStringLiteral("Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)"),
        QStringLiteral("and die (V) against die (III). The chance to get a special number thrown is at 11/36,"),
        QStringLiteral("i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36."),
        QString(),
        QStringLiteral("There are more than 100 games with the Velto'ian Dice."),
        QStringLiteral("Simple games of chance, nasty parlor games, word games and tricky strategy games."),
        QString(),
        QStringLiteral("One of them is Tarvel, a game of chance in which you bet"),
        QStringLiteral("against the bank on 35 fields with the three dice."),
        QStringLiteral("The rules of the game (in German) are found in the menu"),
        QStringLiteral("under \"Regeln\", the chances of the fields"),
        QStringLiteral("under \"Erwartungswerte\"."),
        QString(),
        QStringLiteral("Have a nice time!"),
        QString(),
        QStringLiteral("Tarvel - a game with the Velto'ian Dice"),
    };
}

}  // namespace

namespace {
// Both in twips, turned into pixels by Px; the menu bar's height is added on top of Hoehe_Twips.
constexpr int Breite_Twips = 6810, Hoehe_Twips = 5460;  // the client area, below the menu bar
}  // namespace

// Passed along with every page, both when the window opens and on each change of language.
const QString frm_vsw::Einzug(5, u' ');

// Only 1 picks German: 2 from the English menu, but also 0 or any other value, gives the English
// page.
QStringList frm_vsw::Seite(std::int16_t Sprache) {
    return Sprache == 1 ? Deutsche_Seite() : Englische_Seite();
}

// Infofenster_einrichten fixes the size to the client area alone; that size is replaced further
// down once the menu bar's height is known.
frm_vsw::frm_vsw() : Menue(new QMenuBar(this)), Lesetext(new Seitentext(this)) {
    Infofenster_einrichten(*this, QStringLiteral("frm_vsw"),
                           QStringLiteral("Die Velto'schen Würfel"), Breite_Twips, Hoehe_Twips);

    QAction* mnu_Deutsch = Menue->addAction(QStringLiteral("&Deutsch"));
    mnu_Deutsch->setObjectName(QStringLiteral("mnu_Deutsch"));
    // The connection's context is this window, so the lambda is not called once the window is
    // gone.
    connect(mnu_Deutsch, &QAction::triggered, this, [this] { Sprache_waehlen(1); });
    QAction* mnu_English = Menue->addAction(QStringLiteral("&English"));
    mnu_English->setObjectName(QStringLiteral("mnu_English"));
    connect(mnu_English, &QAction::triggered, this, [this] { Sprache_waehlen(2); });
    // Alt+D and Alt+E switch the page with the focus left on it, where a screen reader reads on.
    new Befehlstasten(Menue);

    // The client area lies below the menu bar, so the window grows by the bar's height.
    const int Menuehoehe = Menue->sizeHint().height();
    // The bar must have its height before Druckflaeche is asked, since that reads Menue->height().
    Menue->setGeometry(0, 0, Px(Breite_Twips), Menuehoehe);
    // For example, a bar 21 pixels tall makes the window Px(5460) + 21 pixels high.
    setFixedSize(Px(Breite_Twips), Px(Hoehe_Twips) + Menuehoehe);
    // The paint routine clears the surface itself; an opaque paint spares Qt filling it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // What the page says, for a screen reader: it has the focus and lies over the print.
    Lesetext->setObjectName(QStringLiteral("Seitentext"));
    // The geometry below depends on the bar placed above; set earlier, the reading control would
    // sit under the bar.
    Lesetext->setAccessibleName(QStringLiteral("Seite"));
    Lesetext->setGeometry(Druckflaeche());
    // Sprache_ starts at 1, so the window always opens on the German page.
    Lesetext->Seite_setzen(Seite(Sprache_), Einzug);
    Lesetext->setFocus();
}

QRect frm_vsw::Druckflaeche() const {
    return QRect(0, Menue->height(), Px(Breite_Twips), Px(Hoehe_Twips));
}

// The page is reset before repaint, so the paint that follows at once prints the new lines rather
// than the old ones.
void frm_vsw::Sprache_waehlen(std::int16_t Neue_Sprache) {
    Sprache_ = Neue_Sprache;
    Lesetext->Seite_setzen(Seite(Sprache_), Einzug);
    repaint();
}

void frm_vsw::paintEvent(QPaintEvent*) {
    // Only this rectangle is filled; because the window paints opaquely, nothing else clears it
    // first.
    const QRect Flaeche = Druckflaeche();
    QPainter Maler(this);
    Maler.fillRect(Flaeche, Hintergrund);
    // Lines are not wrapped; what runs past the right edge is cut off there.
    Maler.setClipRect(Flaeche);
    Maler.setPen(palette().color(QPalette::WindowText));
    // The reading control lies over the print and knows the page's lines: it prints them where it
    // tells a screen reader they are.
    Lesetext->Drucken(Maler);
}

}  // namespace tarvel
