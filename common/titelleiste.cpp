/*
 * Chooses the Wayland title bar that Qt draws for the program. Titelleiste_fuer decides from the
 * Qt version, the desktop list and whether the plugin is there. Titelleiste_waehlen gathers these
 * from the running system and sets QT_WAYLAND_DECORATION.
 */
#include "common/titelleiste.h"

#include <QDir>
#include <QLibraryInfo>

namespace tarvel {

QByteArray Titelleiste_fuer(const QVersionNumber& Qt_Version, QByteArrayView Desktop, bool Adwaita_da) {
    // An older Qt or a missing plugin keeps Qt's default, whatever the desktop.
    if (Qt_Version < QVersionNumber(6, 8) || !Adwaita_da) return {};
    // XDG_CURRENT_DESKTOP is a list such as "ubuntu:GNOME".
    for (const QByteArray& Teil : Desktop.toByteArray().split(':'))
        if (Teil.compare("GNOME", Qt::CaseInsensitive) == 0) return QByteArrayLiteral("adwaita");
    // If no entry equals GNOME, for example "KDE" or an empty variable, the default stays.
    return {};
}

void Titelleiste_waehlen() {
    // A decoration that the user set is kept as it stands.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION")) return;
    const QDir Plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/wayland-decoration-client"));
    // The plugin counts as present when any file in Qt's wayland-decoration-client plugin folder
    // has "adwaita" in its name.
    const bool Adwaita_da = !Plugins.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty();
    const QByteArray Wahl = Titelleiste_fuer(QLibraryInfo::version(), qgetenv("XDG_CURRENT_DESKTOP"), Adwaita_da);
    if (!Wahl.isEmpty()) qputenv("QT_WAYLAND_DECORATION", Wahl);
}

}  // namespace tarvel
