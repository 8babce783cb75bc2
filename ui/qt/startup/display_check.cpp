/*
 * Judges from environment variables alone whether a display can be expected, without connecting to
 * one.
 */
#include "ui/qt/startup/display_check.h"

#include <QByteArray>
#include <QtGlobal>

namespace hirei {
namespace {

// A variable set to an empty string counts as not set.
bool IsSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

}  // namespace

std::optional<std::string> MissingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // With no platform named, Qt chooses, so either kind of display will do. Prefixes are compared
    // so that variants such as "wayland-egl" count too.
    const bool wants_x = platform.isEmpty() || platform.startsWith("xcb");
    const bool wants_wayland = platform.isEmpty() || platform.startsWith("wayland");
    if (!wants_x && !wants_wayland) return std::nullopt;
    if ((wants_x && IsSet("DISPLAY")) || (wants_wayland && IsSet("WAYLAND_DISPLAY"))) return std::nullopt;
    if (platform.isEmpty()) {
        return "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set; start hirei in a desktop session";
    }
    return "no display found for the platform " + platform.toStdString() + " chosen in QT_QPA_PLATFORM";
}

}  // namespace hirei
