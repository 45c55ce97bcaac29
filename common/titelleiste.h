#pragma once
// The title bar that Qt draws itself on Wayland.

namespace tarvel {

// Where the compositor leaves the title bar to the program (GNOME, weston), Qt draws its own.
// Its default one (bradient) always has minimise and maximise boxes, and maximising a window of
// fixed size ends the game (weston closes the connection). From Qt 6.8 on, Qt also brings
// "adwaita", whose title bar has only the close box for such a window: this picks it, unless the
// user chose a title bar (QT_WAYLAND_DECORATION). Asked at run time, since a program built
// against an older Qt may run on a newer one. Call before the QApplication is made.
void Titelleiste_waehlen();

}  // namespace tarvel
