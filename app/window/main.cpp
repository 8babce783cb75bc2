#include <QApplication>

#include "app/window/application_setup.h"
#include "app/window/form1.h"
#include "app/window/form1_startup.h"

int main(int, char** argv) {
    hirei::PrepareDisplayEnvironment();
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    hirei::ConfigureApplication(app);

    hirei::Form1 form;
    hirei::OpenForm1(form);
    return QApplication::exec();
}
