#include <QApplication>

#include "ui/qt/application_setup.h"
#include "ui/qt/lesson_window.h"
#include "ui/qt/window_startup.h"

int main(int, char** argv) {
    hirei::PrepareDisplayEnvironment();
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    hirei::ConfigureApplication(app);

    hirei::LessonWindow window;
    hirei::ShowLessonWindow(window);
    return QApplication::exec();
}
