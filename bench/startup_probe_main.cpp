// Starts the window as the program does and reports when its first frame,
// the reset scene, is on the screen. With --run SPEED it then makes a full
// eastbound board run with every box ticked and reports its peak memory.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "bench/default_platform.h"
#include "bench/first_frame.h"
#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "lesson/settings_handlers.h"
#include "ui/qt/startup/application_setup.h"
#include "ui/qt/startup/window_startup.h"
#include "ui/qt/window/lesson_window.h"

namespace {

std::optional<std::string> RunSpeed(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--run") == 0) {
        return std::string(argv[2]);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 1 && !RunSpeed(argc, argv)) {
        std::fprintf(stderr, "usage: %s [--run SPEED]\n", argv[0]);
        return 2;
    }
    const std::optional<std::string> speed = RunSpeed(argc, argv);
    hirei::bench::UseOffscreenUnlessChosen();
    const auto app = hirei::StartApplication(argv[0]);

    hirei::LessonWindow form;
    // Everything the window shows is painted on its stage.
    hirei::bench::FirstFrame first(form.stage(), [&] {
        std::printf("shown_ns %lld\n", static_cast<long long>(hirei::bench::WallNs()));
        if (speed) {
            hirei::bench::TickAllBoxes(form);
            hirei::bench::TypeSpeed(form, *speed);
            hirei::Start(form.lesson());
            std::printf("peak_rss_mb %.3f\n", hirei::bench::PeakRssMb());
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    hirei::ShowLessonWindow(form);
    return QApplication::exec();
}
