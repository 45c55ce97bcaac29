#pragma once
// A page printed onto a window's surface, read as text: an invisible control over the printed
// lines that takes the keyboard focus and keeps a caret, so that a screen reader reads the page
// line by line, word by word or all at once. It paints nothing, takes no mouse clicks and shows
// no caret; the window prints the page in its own paint, with Drucken, so that the print and
// the characters a screen reader is given lie at the same places.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace tarvel {

class Seitentext : public QWidget {
    Q_OBJECT
public:
    explicit Seitentext(QWidget* Fenster);

    // The page's lines, as printed from the control's top left: one line per line spacing of its
    // font, each text line behind `Einzug`; an empty line is a blank line. The caret goes to the
    // start of the first line that holds text.
    void Seite_setzen(const QStringList& Zeilen, const QString& Einzug);

    // Prints the page's text lines onto the window under this control, in the control's font and
    // the painter's pen: each line one line spacing below the one before, behind the indent.
    void Drucken(QPainter& Maler) const;

    // The page as one text, its lines joined by line feeds.
    QString Text() const { return Text_; }
    int Caret() const { return Caret_; }
    void Caret_setzen(int Stelle);

    // Where a character of the text is printed, in the control's coordinates. A page of no size
    // is not printed (its window shows the words otherwise): its characters lie nowhere.
    QRect Zeichenrechteck(int Stelle) const;
    // The character printed at a point in the control's coordinates, or -1.
    int Stelle_bei(const QPoint& Punkt) const;

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    // Where the lines are printed, in the control's coordinates: line `Zeile` (its indent first)
    // from the left edge at this height, one line spacing of the font below the one before; and
    // the line at a height (-1 above the first; possibly past the last).
    int Zeile_oben(int Zeile) const;
    int Zeile_bei(int y) const;
    int Zeile_von(int Stelle) const;
    int Zeilenanfang(int Zeile) const;

    QStringList Zeilen_;
    QString Einzug_;
    QString Text_;
    int Caret_ = 0;
};

// The factory of the page's accessible interface (installed by the program's accessibility set-up):
// an interface for a Seitentext, nullptr for every other object.
QAccessibleInterface* Seitentext_Schnittstelle(const QString& Klasse, QObject* Objekt);

}  // namespace tarvel
