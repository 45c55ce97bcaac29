#pragma once
// How the board's own controls present themselves to assistive technology, where Qt's own
// interfaces leave a screen reader short:
// - a Mitteilung of the Ansager appears as a notification, showing its message;
// - a Knopf names its shortcut as its accelerator, which Orca reads with the button;
// - a text box of the board gives its text attributes as one run over the whole text
//   (common/lesetext.h);
// - a label of the board takes the role the board gives it (the status line is a status bar).
// The information windows and Qt's own dialogs keep Qt's interfaces.

#include <QAccessible>

class QWidget;

namespace tarvel {

// The factory of these interfaces (installed by Zugang_einrichten, zugang.h): an interface for
// the board's own controls, nullptr for every other object.
QAccessibleInterface* Brett_Schnittstelle(const QString& Klasse, QObject* Objekt);

// The role a label of the board presents itself in, in place of static text.
void Rolle_geben(QWidget* w, QAccessible::Role Rolle);

}  // namespace tarvel
