/*
 * Opens the lesson window with a setup text and checks that its widgets end up in the state the
 * text asks for, then goes the other way, from a window's state to the link or command that
 * reproduces it. ShownBy reads a window into a Shown, which is compared whole with an expected
 * one, either built by With from kAtStart or read from another window. The tests open their
 * windows themselves, because the setup must be given at that moment. The last test runs the built
 * program as a separate process and reads its output.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// What a window opened with a setup shows, read from its widgets as the
// user sees them.
struct Shown {
    std::string lesson, direction, speed, distance;
    // Element names in the order of kBoxes and kSettings, not in the order the setup gives them;
    // an expected list in another order compares unequal.
    std::vector<std::string> ticked, greyed;

    bool operator==(const Shown&) const = default;
};

// GoogleTest calls this when a comparison fails. The brackets make a leading space visible, as in
// " 2".
void PrintTo(const Shown& s, std::ostream* out) {
    *out << s.lesson << " " << s.direction << " speed [" << s.speed << "] distance [" << s.distance << "] ticked";
    for (const std::string& t : s.ticked) *out << " " << t;
    *out << " greyed";
    for (const std::string& g : s.greyed) *out << " " << g;
}

constexpr const char* kBoxes[] = {"NumberLineBox", "ValuesBox", "TableBox", "GraphBox", "CurveBox", "HideBox"};
constexpr const char* kSettings[] = {"ProportionOption", "InverseOption", "EastOption",    "WestOption",
                                     "SpeedBox",         "DistanceBox",   "NumberLineBox", "ValuesBox",
                                     "TableBox",         "GraphBox",      "CurveBox",      "HideBox"};

// Every name asked for must exist in the window with the type it is cast to, as no pointer is
// checked.
Shown ShownBy(LessonWindow& form) {
    const auto button = [&](const char* name) {
        return qobject_cast<QAbstractButton*>(form.element(QString::fromUtf8(name)));
    };
    Shown s;
    // One option of each pair is read and the other taken as its opposite, so both being off would
    // read as 比例 or 東へ.
    s.lesson = button("InverseOption")->isChecked() ? "反比例" : "比例";
    s.direction = button("WestOption")->isChecked() ? "西へ" : "東へ";
    s.speed = qobject_cast<QComboBox*>(form.element(QStringLiteral("SpeedBox")))->currentText().toStdString();
    s.distance = qobject_cast<QComboBox*>(form.element(QStringLiteral("DistanceBox")))->currentText().toStdString();
    for (const char* box : kBoxes) {
        if (button(box)->isChecked()) s.ticked.emplace_back(box);
    }
    for (const char* name : kSettings) {
        if (!form.element(QString::fromUtf8(name))->isEnabled()) s.greyed.emplace_back(name);
    }
    return s;
}

// The speed is the box's raw text, with the leading space of a one-digit list item; typed or
// two-digit speeds such as "2.5" and "20" have none.
const Shown kAtStart{"比例", "東へ", " 2", "12", {}, {}};

// Changes a copy, so a case states just its differences from the start and kAtStart stays intact.
Shown With(std::function<void(Shown&)> change) {
    Shown s = kAtStart;
    change(s);
    return s;
}

class SetupWindow : public ShownWindow {
protected:
    // Left empty so that the base's set-up does not run; each test that uses form calls
    // ShowLessonWindow itself, after any preparation.
    void SetUp() override {}
};

TEST_F(SetupWindow, EachKeySetsItsControlAndABadValueLeavesItAsAtStart) {
    const struct {
        const char* setup;
        Shown expected;
    } cases[] = {
        {"lesson=inverse", With([](Shown& s) {
             s.lesson = "反比例";
             // The lesson key alone also moves the speed from " 2" to " 1".
             s.speed = " 1";
         })},
        {"lesson=triangle", kAtStart},
        {"direction=west", With([](Shown& s) { s.direction = "西へ"; })},
        {"direction=north", kAtStart},
        {"speed=20", With([](Shown& s) { s.speed = "20"; })},
        {"speed=2.5", With([](Shown& s) { s.speed = "2.5"; })},
        {"speed=2.5.1", kAtStart},
        {"distance=-24", With([](Shown& s) { s.distance = "-24"; })},
        {"distance=30", kAtStart},
        {"show=line,values,table,graph", With([](Shown& s) {
             s.ticked = {"NumberLineBox", "ValuesBox", "TableBox", "GraphBox"};
         })},
        {"show=map", kAtStart},
        {"hide", With([](Shown& s) { s.ticked = {"HideBox"}; })},
        {"hide=yes", kAtStart},
        {"fix=lesson,direction,speed,distance,hide", With([](Shown& s) {
             // Fixing lesson or direction greys both options of its pair, so five keys grey seven
             // controls.
             s.greyed = {"ProportionOption", "InverseOption", "EastOption", "WestOption",
                         "SpeedBox",         "DistanceBox",   "HideBox"};
         })},
        {"fix=exit", kAtStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        // A new window for each case, so no setting carries over from the one before.
        LessonWindow window;
        ShowLessonWindow(window, false, std::string(c.setup));
        EXPECT_EQ(ShownBy(window), c.expected);
    }
}

TEST_F(SetupWindow, FixedControlsStayGreyedAfterARun) {
    ShowLessonWindow(form, false, std::string("speed=20&show=line&fix=graph,direction"));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form.element(QStringLiteral("StartButton"))), Qt::LeftButton);
    EXPECT_FALSE(form.element(QStringLiteral("GraphBox"))->isEnabled());
    EXPECT_FALSE(form.element(QStringLiteral("WestOption"))->isEnabled());
    // These two being enabled shows that the greying left on the other two comes from fix and not
    // from the run.
    EXPECT_TRUE(form.element(QStringLiteral("TableBox"))->isEnabled());
    EXPECT_TRUE(form.element(QStringLiteral("StartButton"))->isEnabled());
}

// What zbar, the reader the tests install, reads in a picture.
std::string Decoded(const QImage& picture) {
    // The folder is deleted on return, so the reader has to finish before then.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("share.png"));
    if (!picture.save(file)) return "(cannot write the picture)";
    QProcess reader;
    reader.start(QStringLiteral("zbarimg"),
                 {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("--nodbus"), file});
    // Also false when the program cannot be started or takes over 20 seconds. The sentence
    // returned then appears in the caller's failed comparison.
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return "(zbarimg read nothing: install zbar-tools)";
    return reader.readAllStandardOutput().trimmed().toStdString();
}

// 共有 shows the link of what the window shows; the link's setup opens a
// fresh window alike, and the code on the screen reads as the link.
TEST_F(SetupWindow, ShareShowsALinkAndACodeThatOpenTheSameLesson) {
    form.share().SetServedAddress(QStringLiteral("http://192.168.1.20:8080/"));
    ShowLessonWindow(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto click = [&](const char* name) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(form.element(QString::fromUtf8(name))), Qt::LeftButton);
    };
    click("InverseOption");
    auto* distance = qobject_cast<QComboBox*>(form.element(QStringLiteral("DistanceBox")));
    distance->setCurrentIndex(distance->findText(QStringLiteral("18")));
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand once the index is set.
    emit distance->activated(distance->currentIndex());
    click("WestOption");
    click("TableBox");
    click("HideBox");
    QLineEdit* speed = qobject_cast<QComboBox*>(form.element(QStringLiteral("SpeedBox")))->lineEdit();
    // With the old text selected, typing replaces it instead of adding to it.
    speed->selectAll();
    QTest::keyClicks(speed, "4.5");
    const Shown before = ShownBy(form);

    click("ShareButton");
    ASSERT_TRUE(form.share().isVisible());
    const std::string link = form.share().link().toStdString();
    EXPECT_EQ(link, "http://192.168.1.20:8080/#lesson=inverse&direction=west&speed=4.5&distance=18&show=table&hide");
    const QImage shown = form.grab().toImage();
    // The code is cut from the grabbed window, so this tests the pixels a camera would see.
    EXPECT_EQ(Decoded(shown.copy(form.share().CodeArea())), link);

    // The lesson's keys do nothing under the view; Esc closes it.
    QTest::keyClick(form.focusWidget(), Qt::Key_F5);
    EXPECT_EQ(form.controls().clock_box()->text(), QString()) << "no run started";
    QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form.share().isVisible());

    LessonWindow fresh;
    // The whole link is passed, address included, not just the part after the #.
    ShowLessonWindow(fresh, false, link);
    // Westbound, 反比例 writes the speed with its sign.
    Shown westbound = before;
    westbound.speed = "-4.5";
    EXPECT_EQ(ShownBy(fresh), westbound);
}

// Serving no page, the window hands out the command that opens it alike.
TEST_F(SetupWindow, ShareWithoutAServedPageGivesTheCommandLine) {
    ShowLessonWindow(form, false, std::string("speed=5&show=graph"));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form.element(QStringLiteral("ShareButton"))), Qt::LeftButton);
    // Keys the setup left out are written with their current values: speed and show were given,
    // while lesson, direction and distance are added.
    EXPECT_EQ(form.share().link().toStdString(),
              "hirei --setup 'lesson=proportion&direction=east&speed=5&distance=12&show=graph'");
    EXPECT_TRUE(form.share().CodeArea().isEmpty());
    QTest::mouseClick(form.share().findChild<QPushButton*>(QStringLiteral("ShareCopy")), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), form.share().link());
    QTest::mouseClick(form.share().findChild<QPushButton*>(QStringLiteral("ShareClose")), Qt::LeftButton);
    EXPECT_FALSE(form.share().isVisible());
}

// The program itself: each problem of --setup is a line on standard error,
// and --help describes the option.
TEST(SetupProgram, SaysEachProblemOfTheSetupOnStandardError) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // waitForReadyRead watches just the current read channel, so without this it would wait on
    // standard output.
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(HIREI_PROGRAM),
                  {QStringLiteral("--setup"), QStringLiteral("lesson=inverse&speed=fast&colour=red")});
    // Reads until both lines have arrived, as output can come in pieces. A wait that times out
    // ends the loop, and the comparison then fails with what was read.
    QByteArray err;
    while (err.count('\n') < 2 && program.waitForReadyRead(20000)) err += program.readAllStandardError();
    // The loop does not wait for the program to exit, so it is stopped here and waited for before
    // its QProcess is destroyed.
    program.kill();
    program.waitForFinished();
    // The valid lesson=inverse gives no line; the two problems come in the order of the setup.
    EXPECT_EQ(err.toStdString(),
              "hirei: 授業セットの「speed=fast」は使えません：speed は数で、24 文字までです。\n"
              "hirei: 授業セットの「colour=red」は使えません：知らない項目です。\n");

    QProcess help;
    help.start(QStringLiteral(HIREI_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(20000));
    const std::string text = help.readAllStandardOutput().toStdString();
    EXPECT_NE(text.find("--setup <TEXT>"), std::string::npos) << text;
    EXPECT_NE(text.find("S: 共有"), std::string::npos) << text;
}

}  // namespace
}  // namespace hirei
