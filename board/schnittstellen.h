#pragma once
// Accessible interfaces of our own, where Qt's own leave a screen reader short:
// - the Ansager appears as a notification, showing its message;
// - a Knopf names its shortcut as its accelerator, which Orca reads with the button;
// - a text box gives its text attributes as one run over the whole text. Qt 6.4 gives runs of
//   length zero, and Orca, splitting the text by those runs, cuts its last character off
//   ("5000" for "50000").

namespace tarvel {

// Installs the factory that makes these interfaces. Call it before the first of these widgets
// is made: Qt keeps the interface it made first for a widget for as long as the widget lives.
void Schnittstellen_einrichten();

}  // namespace tarvel
