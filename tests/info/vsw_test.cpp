// The page on the Velto dice: its two languages, and what the paint puts on the surface.
#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "info/frm_vsw.h"
#include "common/twips.h"
#include "common/schriften.h"

using namespace tarvel;

namespace {

// The exact colour the page is painted on; the corner checks compare against it with no tolerance,
// so any change to the window's background colour fails them.
const QColor Hintergrund(128, 255, 255);

// What the window shows, read back from its surface rather than painted anew for the test (a
// paint that the window fails to ask for stays missing), once the paints it has asked for have
// landed: read at once after a change, the surface still holds the paint from before it.
QImage Oberflaeche(QWidget& w) {
    QCoreApplication::sendPostedEvents();
    // Converting to RGB32 gives every grab the same pixel format, so the whole-image comparisons
    // in the later tests compare pixels rather than formats.
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// qGray weights red, green and blue 11:16:5 out of 32, so the background (128, 255, 255) comes to
// about 211 and counts as page, while dark glyph pixels fall below 128.
bool Ist_Schrift(QRgb p) { return qGray(p) < 128; }

}  // namespace

// init builds a fresh window before every test and cleanup destroys it, so a language chosen in
// one test never carries into the next; the checks on Seite call it statically and need no window.
class VswTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frm_vsw> Fenster;

    // The action is looked up by object name and triggered, which runs the same handler a menu
    // click would; the test fails when no child action carries that name.
    void Waehlen(const char* Eintrag) {
        auto* a = Fenster->findChild<QAction*>(QString::fromLatin1(Eintrag));
        QVERIFY(a);
        a->trigger();
    }
    // Waits until the window system reports the window exposed, because a grab taken earlier would
    // read a surface that has not yet been painted.
    void Zeigen() {
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    }

private slots:
    // Runs once before any test and before any window is built.
    void initTestCase() { Schriften_einrichten(); }
    void init() { Fenster = std::make_unique<frm_vsw>(); }
    void cleanup() { Fenster.reset(); }

    // Each row gives a language code, the number of lines on its page and the 1-based positions of
    // the lines that must be empty; German has 27 lines, and its last line, 27, is one of the
    // blanks.
    void seitenHabenIhreForm_data() {
        QTest::addColumn<int>("Sprache");
        QTest::addColumn<int>("Schritte");
        QTest::addColumn<QList<int>>("Leerzeilen");
        QTest::addRow("deutsch") << 1 << 27 << QList<int>{1, 3, 8, 13, 17, 21, 25, 27};
        QTest::addRow("englisch") << 2 << 26 << QList<int>{1, 3, 8, 14, 17, 23, 25};
    }
    void seitenHabenIhreForm() {
        QFETCH(int, Sprache);
        QFETCH(int, Schritte);
        QFETCH(QList<int>, Leerzeilen);
        const QStringList s = frm_vsw::Seite(std::int16_t(Sprache));
        QCOMPARE(s.size(), Schritte);
        for (int i = 1; i <= s.size(); ++i)
            QVERIFY2(s.at(i - 1).isEmpty() == Leerzeilen.contains(i), qPrintable(QString::number(i)));
    }

    // Only code 1 selects German; zero, 3, a negative value and the largest int16 value all have
    // to give exactly the page that code 2 gives.
    void jedeAndereSpracheIstEnglisch() {
        const QStringList Englisch = frm_vsw::Seite(2);
        QVERIFY(Englisch != frm_vsw::Seite(1));
        for (std::int16_t s : {std::int16_t(0), std::int16_t(3), std::int16_t(-1), std::int16_t(32767)})
            QCOMPARE(frm_vsw::Seite(s), Englisch);
    }

    void wortgetreueSchritte_data() {
        QTest::addColumn<int>("Sprache");
        QTest::addColumn<int>("Schritt");
        QTest::addColumn<QString>("Text");
        const QList<std::tuple<int, int, QString>> Zeilen{
            {1, 2, "Die Velto'schen Würfel:                                              25.9.1998"},
            {1, 4, "Die Velto'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,"},
            {1, 5, "sie enthalten jede Zahl von 1 - 9 zweimal."},
            {1, 6, "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5."},
            {1, 7, "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."},
            {1, 9, "Die drei Velto'schen Würfel sind derart gestaltet, daß es nach Wahl eines"},
            {1, 10, "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit"},
            {1, 11, "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen"},
            {1, 12, "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."},
            {1, 14, "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."},
            {1, 15, "um 1/36 weniger als 1/3."},
            {1, 16, "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."},
            {1, 18, "Es gibt über hundert Spiele mit den Velto'schen Würfeln"},
            {1, 19, "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"},
            {1, 20, "Strategie-Spiele"},
            {2, 2, "Velto'ian Dice"},
            {2, 4, "The Velto'ian Dice are a set of 3 different dice."},
            {2, 5, "The Velto'ian Dice contain all numbers from 1 to 9, each twice."},
            {2, 6, "The sum of numbers of each die is 30, the mean value is 5."},
            {2, 7, "The numbers in opposite have the sum 9 or 10 or 11."},
            {2, 9, "The concept of the 3 Velto'ian Dice is that after choosing one die there is always"},
            {2, 10, "another die which wins with a chance of 17 to 16 to throw a higher number. "},
            {2, 11, "Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)"},
            {2, 12, "and die (V) against die (III). The chance to get a special number thrown is at 11/36,"},
            {2, 13, "i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36."},
            {2, 15, "There are more than 100 games with the Velto'ian Dice."},
            {2, 16, "Simple games of chance, nasty parlor games, word games and tricky strategy games."},
            {2, 24, "Have a nice time!"},
        };
        for (const auto& [Sprache, Schritt, Text] : Zeilen)
            QTest::addRow("%s %d", Sprache == 1 ? "de" : "en", Schritt) << Sprache << Schritt << Text;
    }
    void wortgetreueSchritte() {
        QFETCH(int, Sprache);
        QFETCH(int, Schritt);
        QFETCH(QString, Text);
        QCOMPARE(frm_vsw::Seite(std::int16_t(Sprache)).at(Schritt - 1), Text);
    }

    void ueberschriftHat78Zeichen() {
        // Index 1 is the second German line, the heading. Its length is fixed at 78, and a run of
        // 46 spaces keeps the text after the title at a fixed column.
        const QString u = frm_vsw::Seite(1).at(1);
        QCOMPARE(u.size(), 78);
        QVERIFY(u.contains(QString(46, u' ')));
    }

    void fensterUndMenue() {
        QCOMPARE(Fenster->objectName(), "frm_vsw");
        QCOMPARE(Fenster->windowTitle(), "Die Velto'schen Würfel");
        QCOMPARE(Fenster->Sprache(), std::int16_t(1));
        auto* Leiste = Fenster->findChild<QMenuBar*>();
        QVERIFY(Leiste);
        const QList<QAction*> Eintraege = Leiste->actions();
        // Both language entries must sit directly on the menu bar as plain actions; neither may
        // open a submenu.
        QCOMPARE(Eintraege.size(), 2);
        QCOMPARE(Eintraege[0]->objectName(), "mnu_Deutsch");
        QCOMPARE(Eintraege[0]->text(), "&Deutsch");
        QCOMPARE(Eintraege[1]->objectName(), "mnu_English");
        QCOMPARE(Eintraege[1]->text(), "&English");
        for (QAction* a : Eintraege) QVERIFY(!a->menu());
        // The client area sits below the menu bar and keeps its own size.
        QCOMPARE(Fenster->Druckflaeche().size(), QSize(Px(6810), Px(5460)));
        // QRect::bottom() is inclusive, so bottom() + 1 is the first row below the menu bar. The
        // print area starts there, and the window's height ends at the print area's last row.
        QCOMPARE(Fenster->Druckflaeche().top(), Leiste->geometry().bottom() + 1);
        QCOMPARE(Fenster->height(), Fenster->Druckflaeche().bottom() + 1);
    }

    void menueWaehltDieSprache() {
        Waehlen("mnu_English");
        QCOMPARE(Fenster->Sprache(), std::int16_t(2));
        Waehlen("mnu_Deutsch");
        QCOMPARE(Fenster->Sprache(), std::int16_t(1));
    }

    // The page starts on the second line, five character positions in, on the window's colour.
    void seiteStehtAmRichtigenPlatz() {
        Zeigen();
        const QImage Bild = Oberflaeche(*Fenster);
        const QRect Flaeche = Fenster->Druckflaeche();
        // The point two pixels inside the bottom-right corner must be background, as must the
        // top-left corner; text reaching either corner fails the check.
        QCOMPARE(Bild.pixelColor(Flaeche.bottomRight() - QPoint(2, 2)), Hintergrund);
        QCOMPARE(Bild.pixelColor(Flaeche.topLeft()), Hintergrund);
        // Both values start at the image size so that any text pixel lowers them; when no text
        // pixel is found, both stay there and the checks below fail.
        int Links = Bild.width(), Oben = Bild.height();
        for (int y = Flaeche.top(); y <= Flaeche.bottom(); ++y)
            for (int x = Flaeche.left(); x <= Flaeche.right(); ++x)
                if (Ist_Schrift(Bild.pixel(x, y))) {
                    Links = std::min(Links, x);
                    Oben = std::min(Oben, y);
                }
        const QFontMetrics Masse(Fenster->font());
        // The expected left edge is the width of the static Einzug string in the window's font,
        // with up to 3 extra pixels allowed for glyph side bearings.
        const int Einzug = Masse.horizontalAdvance(frm_vsw::Einzug);
        QVERIFY2(Links >= Einzug && Links <= Einzug + 3, qPrintable(QString::number(Links)));
        // The topmost text pixel must fall in the second line, at least one line spacing but less
        // than two below the top of the print area.
        QVERIFY2(Oben >= Flaeche.top() + Masse.lineSpacing() && Oben < Flaeche.top() + 2 * Masse.lineSpacing(),
                 qPrintable(QString::number(Oben)));
    }

    // Choosing English a second time must leave the surface identical to the first choice, and
    // choosing German must restore exactly the first image.
    void englischZweimalIstEineSeite() {
        Zeigen();
        const QImage Deutsch = Oberflaeche(*Fenster);
        Waehlen("mnu_English");
        const QImage Einmal = Oberflaeche(*Fenster);
        QVERIFY(Einmal != Deutsch);
        Waehlen("mnu_English");
        QCOMPARE(Oberflaeche(*Fenster), Einmal);
        Waehlen("mnu_Deutsch");
        QCOMPARE(Oberflaeche(*Fenster), Deutsch);
    }

    // Hiding and showing a window keeps its language. Only a newly built window starts in German
    // and paints the same image as the first one.
    void verstecktBehaeltDieSpracheNeuBeginntDeutsch() {
        Zeigen();
        const QImage Deutsch = Oberflaeche(*Fenster);
        Waehlen("mnu_English");
        const QImage Englisch = Oberflaeche(*Fenster);
        Fenster->hide();
        Zeigen();
        QCOMPARE(Fenster->Sprache(), std::int16_t(2));
        QCOMPARE(Oberflaeche(*Fenster), Englisch);

        // make_unique builds the new window first, and the old one is destroyed when the pointer
        // takes the new one.
        Fenster = std::make_unique<frm_vsw>();
        Zeigen();
        QCOMPARE(Fenster->Sprache(), std::int16_t(1));
        QCOMPARE(Oberflaeche(*Fenster), Deutsch);
    }
};

QTEST_MAIN(VswTest)
#include "vsw_test.moc"
