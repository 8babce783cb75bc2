/*
 * Pins Qt's scaling through the environment, then gives the application its identity, look and
 * icon. The environment step works only if it runs before the QApplication is constructed, since
 * Qt reads these variables at start-up.
 */
#include "ui/qt/application_setup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "ui/qt/window_font.h"

namespace hirei {

void PrepareDisplayEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    // Factors for single screens, inherited from the user's session, could otherwise still scale
    // the window.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

void ConfigureApplication(QApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("hirei"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HIREI_VERSION));
    // Lets the desktop match the window to its installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hirei.Hirei"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Follows setStyle because it asks the style now in force for its palette.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(WindowFont(12, false));
    app.setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/assets/icon_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace hirei
