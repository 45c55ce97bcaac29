#pragma once
// A push button that Return and keypad Enter press as the Space bar does. GTK programs and most
// desktops press the focused button with Return; Qt Widgets does so only inside dialogs.

#include <QPushButton>

namespace tarvel {

class Knopf : public QPushButton {
    Q_OBJECT
public:
    // No caption here: set it afterwards, once the button is a Knopf, so that the accessible
    // interface Qt makes on the caption's first change is the Knopf's own (zugang/darstellung.h).
    explicit Knopf(QWidget* parent = nullptr);

    // The shortcut that presses the button from anywhere in its window, when its caption does
    // not show it (no "&"): screen readers learn it as the button's accelerator.
    QKeySequence Kurztaste() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

}  // namespace tarvel
