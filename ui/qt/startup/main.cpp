/*
 * Takes the program from its arguments to the event loop. The command line and the display are
 * checked first, then the page server starts if it was asked for, and only then are the
 * application and the window built. A step that fails prints its reason on standard error and ends
 * with a status other than 0.
 */
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "ui/qt/stage/zoom_memory.h"
#include "ui/qt/startup/application_setup.h"
#include "ui/qt/startup/command_line.h"
#include "ui/qt/startup/display_check.h"
#include "ui/qt/startup/page_serving.h"
#include "ui/qt/startup/window_startup.h"
#include "ui/qt/window/lesson_window.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const hirei::CommandLine command = hirei::ParseCommandLine(arguments);
    if (command.exit_status) {
        std::fputs(command.text.c_str(), *command.exit_status == 0 ? stdout : stderr);
        return *command.exit_status;
    }
    if (const auto missing = hirei::MissingDisplay()) {
        std::fprintf(stderr, "hirei: %s\n", missing->c_str());
        return 1;
    }
    // Served from before the window opens until the program ends.
    std::unique_ptr<hirei::PageServer> served;
    if (command.serve.serve) {
        std::string error;
        served = hirei::ServeOwnPage(command.serve, error);
        if (!served) {
            std::fprintf(stderr, "hirei: %s\n", error.c_str());
            return 1;
        }
        std::printf("%sClosing the window stops serving.\n", served->Announcement().c_str());
        // Output to a pipe or file is buffered, and the event loop may run for hours; without the
        // flush the addresses could stay unseen all that time.
        std::fflush(stdout);
    }
    const auto app = hirei::StartApplication(argv[0]);
    // Declared after app, so it is destroyed before it, as widgets must be; the optional lets it
    // be built inside the try and live on after it.
    std::optional<hirei::LessonWindow> window;
    try {
        window.emplace(command.view.scale.value_or(hirei::RememberedZoom()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hirei: the window cannot start: %s\n", e.what());
        return 1;
    }
    // 共有 hands out the served page's address with the setup.
    if (served) window->share().SetServedAddress(QString::fromStdString(served->PageAddress()));
    hirei::ShowLessonWindow(*window, command.view.full_screen, command.setup);
    return QApplication::exec();
}
