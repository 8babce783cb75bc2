/*
 * Starts the built program as a child process under chosen environments and checks its exit status
 * and what it prints. RunProgram serves the starts that end by themselves. The test without a
 * Japanese face handles its own QProcess, because there the window stays open and the child has to
 * be killed. The last test starts no child and checks the order of the font list within the test
 * process.
 */
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

// A status of -1 stands for a crash, since an exit code means something only after a normal exit.
struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end, with the environment changed as given.
Finished RunProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HIREI_PROGRAM), arguments);
    // A program still running after 20 seconds fails the test and is killed when its QProcess is
    // destroyed. ASSERT cannot be used here, because the function returns a value.
    EXPECT_TRUE(program.waitForFinished(20000)) << "the program did not end";
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(), program.readAllStandardError().toStdString()};
}

// QT_QPA_PLATFORM has to go too: the main function of the tests sets it to offscreen where it is
// unset, and a child inheriting that would need no display.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

TEST(ProgramStart, HelpAndVersionNeedNoDisplay) {
    const Finished help = RunProgram({QStringLiteral("--help")}, WithoutDisplay());
    EXPECT_EQ(help.status, 0);
    // With a start position of 0, rfind can match only at the beginning, which makes this a test
    // of the prefix.
    EXPECT_EQ(help.out.rfind("Usage: hirei [options]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    // The keys, as the F1 card names them.
    EXPECT_NE(help.out.find("F5"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("スタート"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Page Down"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    const Finished version = RunProgram({QStringLiteral("--version")}, WithoutDisplay());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "hirei 1.00\n");
}

TEST(ProgramStart, AnUnknownOptionOrArgumentIsOneLineWithStatusTwo) {
    for (const char* argument : {"--bogus", "lesson.txt"}) {
        const Finished run = RunProgram({QString::fromLatin1(argument)}, WithoutDisplay());
        EXPECT_EQ(run.status, 2) << argument;
        EXPECT_EQ(run.out, "");
        // For the option just the bare word is looked for, so the message is free in how it writes
        // the dashes.
        EXPECT_NE(run.err.find(argument[0] == '-' ? "bogus" : argument), std::string::npos) << run.err;
        // The first newline must be the last character. On empty text both sides would be npos and
        // agree, so the check above, which needs some text, belongs to this one.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(ProgramStart, WithoutADisplayItSaysSoInOneLineWithStatusOne) {
    const Finished run = RunProgram({}, WithoutDisplay());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("hirei: no display found", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    // A platform chosen by name is still taken as the user set it.
    QProcessEnvironment x_without_server = WithoutDisplay();
    x_without_server.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Status 1 also rules out an abort inside Qt, which RunProgram would report as -1.
    EXPECT_EQ(RunProgram({}, x_without_server).status, 1);
}

TEST(ProgramStart, WithoutAJapaneseFaceItNamesThePackageOnceAndGoesOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A font configuration with Latin faces only, or none at all.
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                                "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%1</cachedir></fontconfig>")
                     .arg(dir.path())
                     .toUtf8());
    // Closing writes out the buffered text before the child reads the file.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HIREI_PROGRAM), {});
    program.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(program.waitForStarted());
    std::string err;
    // The output may arrive in pieces, so the name is searched in all text gathered so far. The
    // loop gives up once 10 seconds pass with nothing new.
    while (err.find("fonts-ipafont-gothic") == std::string::npos && program.waitForReadyRead(10000)) {
        err += program.readAllStandardError().toStdString();
    }
    // Long enough for the window to open, and for a second warning to show.
    program.waitForFinished(500);
    err += program.readAllStandardError().toStdString();
    // The window still opens: the program is running, not ended.
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    EXPECT_NE(err.find("fonts-ipafont-gothic"), std::string::npos) << err;
    // The first and the last place of the name are the same only if it occurs once.
    EXPECT_EQ(err.find("fonts-ipafont-gothic"), err.rfind("fonts-ipafont-gothic")) << "said once: " << err;
}

TEST(WindowFaces, IpaPGothicFirstThenEveryOtherJapaneseFace) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"))) GTEST_SKIP() << "fonts-ipafont-gothic is missing";
    const QStringList& faces = JapaneseFaces();
    ASSERT_FALSE(faces.isEmpty());
    // The layout's own face would come first, where a machine has it.
    const int ipa = faces.indexOf(QStringLiteral("IPAPGothic"));
    EXPECT_EQ(ipa, QFontDatabase::hasFamily(QStringLiteral("MS PGothic")) ? 1 : 0);
    for (const QString& face : faces) {
        EXPECT_TRUE(QFontDatabase::writingSystems(face).contains(QFontDatabase::Japanese)) << face.toStdString();
    }
}

}  // namespace
}  // namespace hirei
