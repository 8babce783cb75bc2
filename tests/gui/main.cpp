#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/qt/startup/application_setup.h"

// The window tests need one QApplication set up as the program sets it up.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests run in a fresh copy of this binary, never in a fork of a
    // process that already holds a QApplication and its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    hirei::PrepareDisplayEnvironment();
    // Root in CI has no runtime folder; without one Qt warns on every start,
    // and the tests of the program's end expect it to print nothing.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QByteArray dir = "/tmp/hirei-test-runtime-" + QByteArray::number(getuid());
        mkdir(dir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    // Test discovery at build time runs without a display, too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    hirei::ConfigureApplication(app);
    // The zoom the tests remember goes to a folder of their own, never to
    // the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
