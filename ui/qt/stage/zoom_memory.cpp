/*
 * Passes the zoom through ClampZoom both when storing and when loading, so a settings entry
 * changed by hand is held to the same limits as the program's own.
 */
#include "ui/qt/stage/zoom_memory.h"

#include <QSettings>

#include "core/stage_scale.h"

namespace hirei {
namespace {

constexpr const char* kZoomKey = "window/zoom";

}  // namespace

double RememberedZoom() {
    bool ok = false;
    const double factor = QSettings(QStringLiteral("hirei"), QStringLiteral("hirei")).value(kZoomKey).toDouble(&ok);
    return ok ? ClampZoom(factor) : 1.0;
}

void RememberZoom(double factor) {
    QSettings(QStringLiteral("hirei"), QStringLiteral("hirei")).setValue(kZoomKey, ClampZoom(factor));
}

}  // namespace hirei
