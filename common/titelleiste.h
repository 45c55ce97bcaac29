#pragma once
// The title bar that Qt draws itself on Wayland.

#include <QByteArray>
#include <QByteArrayView>
#include <QVersionNumber>

namespace tarvel {

// Where the compositor leaves the title bar to the program (GNOME, weston), Qt draws its own.
// Its default one (bradient) always has minimise and maximise boxes, and maximising a window of
// fixed size ends the game under weston, which closes the connection. From Qt 6.8 on, Qt also
// brings "adwaita", which lays out its boxes as GNOME's settings say (GNOME's own default: the
// close box alone). It reads them from the desktop portal, so it is the title bar for a GNOME
// session; elsewhere, without those settings, it draws no box at all, not even the close box,
// and Qt's default is kept.
// Returns the title bar for the running Qt, the session's XDG_CURRENT_DESKTOP and whether Qt has
// the adwaita plugin: "adwaita", or nothing for Qt's default.
QByteArray Titelleiste_fuer(const QVersionNumber& Qt_Version, QByteArrayView Desktop, bool Adwaita_da);

// Asks Qt for that title bar (QT_WAYLAND_DECORATION), unless the user chose one. Asked at run
// time, since a program built against an older Qt may run on a newer one. Call before the
// QApplication is made.
void Titelleiste_waehlen();

}  // namespace tarvel
