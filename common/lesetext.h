#pragma once
// The text interface of a control that shows a text for reading: the board's text boxes, the
// Velto page, the captions of the expectation tables. Each control gives its text
// and, where it has one, its caret; the rest is the same for all:
// - nothing is selected and nothing can be (a selection would have to show);
// - the text has one font and one colour throughout, so one run without attributes covers it.
//   Qt 6.4 gives a line edit's attributes as runs of length zero, and Orca, splitting the text by
//   those runs, cut its last character off ("5000" for "50000").
// A control that has a selection of its own (a text box) gives it by overriding the selection.

#include <QAccessible>
#include <QString>

namespace tarvel {

class Lesetext_Schnittstelle : public QAccessibleTextInterface {
public:
    // The control's whole text.
    virtual QString Lesetext() const = 0;

    QString text(int Anfang, int Ende) const override { return Lesetext().mid(Anfang, Ende - Anfang); }
    int characterCount() const override { return static_cast<int>(Lesetext().size()); }
    QString attributes(int, int* Anfang, int* Ende) const override {
        *Anfang = 0;
        *Ende = characterCount();
        return QString();
    }

    void selection(int, int* Anfang, int* Ende) const override { *Anfang = *Ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // Without a caret of its own the control's caret stays at the start.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // These controls show their whole text at all times: nothing to scroll to.
    void scrollToSubstring(int, int) override {}
};

}  // namespace tarvel
