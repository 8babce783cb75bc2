#include "ui/qt/startup/application_setup.h"

#include <QApplication>
#include <QStyle>

#include "ui/qt/drawing/window_font.h"
#include "ui/qt/stage/zoom_style.h"
#include "ui/qt/window/accessible_roles.h"

namespace hirei {

void PrepareDisplayEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Styles size indicators and frames by the screen's dots per inch; the
    // layout is in pixels, so they keep their sizes at 96 whatever the
    // desktop sets (Xft.dpi). Larger is the zoom's work.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

void ConfigureApplication(QApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("hirei"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HIREI_VERSION));
    // Lets the desktop match the window to its installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hirei.Hirei"));
    QApplication::setStyle(new ZoomStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(WindowFont(12, false));
    app.setWindowIcon(ProgramIcon());
    InstallAccessibleRoles();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/assets/icon_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

std::unique_ptr<QApplication> StartApplication(char* program_name) {
    PrepareDisplayEnvironment();
    // The arguments stay alive with the application, as Qt requires.
    static int argc = 1;
    static char* argv[] = {program_name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    ConfigureApplication(*app);
    return app;
}

}  // namespace hirei
