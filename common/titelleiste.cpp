#include "common/titelleiste.h"

#include <QDir>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace tarvel {

void Titelleiste_waehlen() {
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION")) return;
    if (QLibraryInfo::version() < QVersionNumber(6, 8)) return;
    // Only where Debian's qt6-wayland brought the plugin: a name Qt cannot find gets a warning.
    const QDir Plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/wayland-decoration-client"));
    if (!Plugins.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty())
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
}

}  // namespace tarvel
