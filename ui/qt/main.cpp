/*
 * Checks the command line, then builds the application, shows the lesson window and runs the event
 * loop, whose result becomes the exit status. Unknown options, stray arguments and unusable option
 * values print to stderr and return 2 before a QApplication exists.
 */
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "ui/qt/application_setup.h"
#include "ui/qt/lesson_window.h"
#include "ui/qt/view_options.h"
#include "ui/qt/window_startup.h"
#include "ui/qt/zoom_memory.h"

int main(int argc, char** argv) {
    hirei::PrepareDisplayEnvironment();
    // The program's own options are read here; Qt sees only the program's
    // name, so that no option of Qt's changes how the window looks.
    QStringList arguments;
    // parse() takes the first entry as the program's name, so argv[0] goes in too.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    hirei::AddViewOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "hirei: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "hirei: takes no file or other argument: %s\n",
                     qPrintable(parser.positionalArguments().join(QLatin1Char(' '))));
        return 2;
    }
    const hirei::ViewOptions options = hirei::ReadViewOptions(parser);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "hirei: %s\n", qPrintable(options.error));
        return 2;
    }

    // QApplication keeps references to this count and array, so both are declared before app and
    // outlive it.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    hirei::ConfigureApplication(app);

    hirei::LessonWindow window(options.scale.value_or(hirei::RememberedZoom()));
    hirei::ShowLessonWindow(window, options.fullScreen);
    return QApplication::exec();
}
