#pragma once
// How the board's own controls present themselves to assistive technology, where Qt's own
// interfaces leave a screen reader short:
// - a Mitteilung of the Ansager appears as a notification, showing its message;
// - a Knopf names its shortcut as its accelerator, which Orca reads with the button;
// - a text box of the board gives its text attributes as one run over the whole text. Qt 6.4
//   gives runs of length zero, and Orca, splitting the text by those runs, cuts its last
//   character off ("5000" for "50000");
// - a label of the board takes the role the board gives it (the status line is a status bar).
// The information windows and Qt's own dialogs keep Qt's interfaces.

#include <QAccessible>

class QWidget;

namespace tarvel {

// Installs the factory that makes these interfaces, and the filter that keeps the board's
// controls from flooding a screen reader (ereignisfilter.h). Call it before the first of these
// widgets is made: Qt keeps the interface it made first for a widget for as long as it lives.
void Zugang_einrichten();

// The role a label of the board presents itself in, in place of static text.
void Rolle_geben(QWidget* w, QAccessible::Role Rolle);

}  // namespace tarvel
