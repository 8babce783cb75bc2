#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// The 反比例 lesson in the real window with its table, worked with the mouse
// and the keys as a teacher would.
class InverseStoryWindow : public OpenedWindow {
protected:
    void SetUp() override {
        OpenedWindow::SetUp();
        // Keys go to the focused control of the active window.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Click("InverseOption");
        Click("TableBox");
    }
    // Types a speed and presses Enter, which picks it where the list has it.
    void Enter(const char* speed) {
        TypeSpeed(speed);
        QTest::keyClick(Element<QComboBox>("SpeedBox")->lineEdit(), Qt::Key_Return);
    }
    std::string Clock() { return Element<QLineEdit>("ClockBox")->text().toStdString(); }
    std::string Speed() { return Element<QComboBox>("SpeedBox")->currentText().toStdString(); }
    std::vector<std::string> SpeedList() {
        std::vector<std::string> out;
        auto* box = Element<QComboBox>("SpeedBox");
        for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
        return out;
    }
    bool Checked(const char* option) { return Element<QAbstractButton>(option)->isChecked(); }
    // The pixels of a table cell: column x of the x row (310) or the y row.
    QImage Cell(int x, int row) { return Grab(QRect(62 + 72 * (x + 6), row - 2, 60, 34)); }
};

TEST_F(InverseStoryWindow, ANegativeTypedSpeedRunsWestWithWestChosenAndTheSameXEverywhere) {
    TypeSpeed("-2");
    Click("StartButton");
    EXPECT_TRUE(Checked("WestOption"));
    EXPECT_FALSE(Checked("EastOption"));
    EXPECT_EQ(Painted("DirectionLabel").text.toStdString(), "西へ");
    EXPECT_EQ(Speed(), "-2");
    EXPECT_EQ(SpeedList(), (std::vector<std::string>{"-1", "-2", "-3", "-4", "-5", "-6"}));
    EXPECT_EQ(Painted("WestTrain").place.left(), -130) << "the westbound train went";
    EXPECT_EQ(Clock(), "-6") << "stopped at Ｂ, which it passed before Ａ";
    // The y cell of x = -2 reads as the x row's -6 does.
    EXPECT_EQ(Cell(-2, 360), Cell(-6, 310));

    Click("EastOption");
    EXPECT_EQ(Speed(), " 2");
    EXPECT_EQ(SpeedList().front(), " 1");
    Click("WestOption");
    EXPECT_EQ(Speed(), "-2") << "西へ shows the speed negative";
}

TEST_F(InverseStoryWindow, TheClockStopsOnTheExactTimeAtBAndACardCoversItThere) {
    Enter(" 5");
    Click("StartButton");
    EXPECT_EQ(Clock(), " 2.4");

    Click("ResetButton");
    Click("HideBox");
    for (const auto& [speed, time] : {std::pair{" 5", " 2.4"}, std::pair{" 3", " 4"}}) {
        Enter(speed);
        Click("StartButton");
        EXPECT_EQ(Clock(), "？") << speed;
        // The reveal key lifts the card, and the clock shows what it covered.
        QTest::keyClick(form.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(Clock(), time);
    }
    EXPECT_EQ(Cell(3, 360), Cell(4, 310));
}

TEST_F(InverseStoryWindow, TheLessonsOptionsAreDisabledWhileTheTrainRuns) {
    bool seen = false;
    QTimer::singleShot(300, &form, [&] {
        seen = true;
        EXPECT_FALSE(Element<QAbstractButton>("ProportionOption")->isEnabled());
        EXPECT_FALSE(Element<QAbstractButton>("InverseOption")->isEnabled());
        QTest::keyClick(form.focusWidget(), Qt::Key_H);
        EXPECT_TRUE(Checked("InverseOption")) << "the key waits too";
    });
    Click("StartButton");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Element<QAbstractButton>("ProportionOption")->isEnabled());
    EXPECT_TRUE(Element<QAbstractButton>("InverseOption")->isEnabled());
}

}  // namespace
}  // namespace hirei
