/*
 * Declares the options for the window's view and reads them back. AddViewOptions must run before
 * the parser parses and ReadViewOptions after it, and both share the two name constants. A bad
 * factor fills error and leaves scale empty; reporting it is left to the caller.
 */
#include "ui/qt/startup/view_options.h"

#include <QCommandLineParser>

#include "core/stage_scale.h"

namespace hirei {
namespace {

const QString kScale = QStringLiteral("scale");
const QString kFullScreen = QStringLiteral("fullscreen");

}  // namespace

void AddViewOptions(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(
        kScale,
        QStringLiteral("Start with the window zoomed by factor F, from %1 to %2.").arg(kSmallestZoom).arg(kLargestZoom),
        QStringLiteral("F")));
    parser.addOption(QCommandLineOption(kFullScreen, QStringLiteral("Start in full screen (F11 or Esc leaves it).")));
}

ViewOptions ReadViewOptions(const QCommandLineParser& parser) {
    ViewOptions options;
    options.full_screen = parser.isSet(kFullScreen);
    if (parser.isSet(kScale)) {
        const QString text = parser.value(kScale);
        bool ok = false;
        const double factor = text.toDouble(&ok);
        // Written so that NaN fails too.
        if (!ok || !(factor >= kSmallestZoom && factor <= kLargestZoom)) {
            options.error = QStringLiteral("--scale takes a factor from %1 to %2, such as 1.5; not \"%3\"")
                                .arg(kSmallestZoom)
                                .arg(kLargestZoom)
                                .arg(text);
        } else {
            options.scale = factor;
        }
    }
    return options;
}

}  // namespace hirei
