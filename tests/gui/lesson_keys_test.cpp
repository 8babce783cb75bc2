#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/stage_scale.h"
#include "tests/gui/window_fixture.h"
#include "ui/qt/stage/zoom_memory.h"

namespace hirei {
namespace {

// The lesson driven by keys, sent as the keyboard sends them: to the
// focused control.
class KeyDriven : public OpenedWindow {
protected:
    void SetUp() override {
        OpenedWindow::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = form.focusWidget();
        QTest::keyClick(target != nullptr ? target : &form, key, modifiers);
    }
    QLineEdit* SpeedEdit() { return Element<QComboBox>("SpeedBox")->lineEdit(); }
    int TrainLeft() { return static_cast<int>(form.port().PictureLeft(Picture::EastTrain)); }
    // A mark on the board that only a scene reset clears.
    void MarkBoard() { form.port().Segment(300, 300, 0, 0, Colour::Black); }
    bool BoardMarked() { return Pixel(300, 300) == kBlack; }
};

TEST_F(KeyDriven, ALessonByKeysAloneStartsStopsStepsAndResets) {
    TypeSpeed("20");
    Click("NumberLineBox");
    form.controls().control(Control::ResetButton)->setFocus();
    // B comes from inside the run's frame wait, once the front passed Ａ.
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
        if (form.lesson().state.train_x > 450) {
            watch.stop();
            Press(Qt::Key_B);
        }
    });
    watch.start();
    Press(Qt::Key_F5);
    const int stopped = TrainLeft();
    EXPECT_LT(stopped, 1000) << "B stopped the run";
    EXPECT_EQ(form.focusWidget(), form.element("StartButton"));
    ASSERT_TRUE(form.element("ForwardButton")->isEnabled());
    Press(Qt::Key_PageDown);
    const int front = TrainLeft() + 123;
    EXPECT_EQ(front % 100, 0);
    EXPECT_GT(front, stopped + 123);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(TrainLeft() + 123, front - 100);
    MarkBoard();
    Press(Qt::Key_Home);
    EXPECT_EQ(TrainLeft(), -100);
    EXPECT_FALSE(BoardMarked());
    EXPECT_FALSE(form.element("ForwardButton")->isEnabled());
}

TEST_F(KeyDriven, AKeyDoesNothingWhileItsButtonIsDisabled) {
    MarkBoard();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_B, Qt::Key_Period}) {
        Press(key);
        EXPECT_EQ(TrainLeft(), -100) << key;
        EXPECT_EQ(form.focusWidget(), form.element("ResetButton")) << key;
    }
    EXPECT_TRUE(BoardMarked());
}

TEST_F(KeyDriven, TheSpeedTextKeepsItsLettersDigitsHomeAndPeriod) {
    MarkBoard();
    SpeedEdit()->setFocus();
    SpeedEdit()->selectAll();
    QTest::keyClicks(SpeedEdit(), "b1.5");
    Press(Qt::Key_Home);
    EXPECT_EQ(SpeedEdit()->text(), QStringLiteral("b1.5"));
    EXPECT_EQ(SpeedEdit()->cursorPosition(), 0);
    EXPECT_TRUE(BoardMarked()) << "Home edited the text and reset nothing";
    // The keys the text has no use for still drive the lesson.
    SpeedEdit()->setText(QStringLiteral("40"));
    Press(Qt::Key_F5);
    EXPECT_GT(TrainLeft(), 900);
}

// The down arrow lifts a card, except where it moves a choice, as in the
// distance list.
TEST_F(KeyDriven, TheArrowMovesTheChoiceOfAFocusedListOrOption) {
    Click("InverseOption");
    auto* distance = Element<QComboBox>("DistanceBox");
    distance->setFocus();
    const int before = distance->currentIndex();
    Press(Qt::Key_Down);
    EXPECT_EQ(distance->currentIndex(), before + 1);
}

TEST_F(KeyDriven, TheClockBoxChosenForTypingTakesNoKeyOfTheTable) {
    TypeSpeed("40");
    MarkBoard();
    QTest::mouseClick(form.controls().clock_box(), Qt::LeftButton);
    ASSERT_EQ(form.focusWidget(), form.controls().clock_box());
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_Home, Qt::Key_B}) Press(key);
    EXPECT_EQ(TrainLeft(), -100);
    EXPECT_TRUE(BoardMarked());
    EXPECT_EQ(form.controls().clock_box()->text(), QStringLiteral("b"));
}

TEST_F(KeyDriven, TheKeyCardShowsOverTheWindowAndAnyKeyClosesItDoingNothingElse) {
    TypeSpeed("40");
    Press(Qt::Key_F1);
    QWidget* card = form.findChild<QWidget*>(QStringLiteral("KeyCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(form.rect().contains(card->geometry()));
    Press(Qt::Key_F5);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(TrainLeft(), -100) << "the key only closed the card";
    Press(Qt::Key_F1);
    QTest::mouseClick(form.element("StartButton"), Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(TrainLeft(), -100) << "the click only closed the card";
}

// A key held down sends its press and then its auto-repeats.
TEST_F(KeyDriven, AHeldF11OrF1ActsOnce) {
    const auto hold = [this](Qt::Key key) {
        QTest::simulateEvent(form.focusWidget(), true, key, Qt::NoModifier, QString(), false);
        for (int i = 0; i < 5; ++i)
            QTest::simulateEvent(form.focusWidget(), true, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(form.focusWidget(), false, key, Qt::NoModifier, QString(), false);
    };
    hold(Qt::Key_F11);
    EXPECT_TRUE(form.isFullScreen());
    Press(Qt::Key_Escape);
    ASSERT_FALSE(form.isFullScreen());
    hold(Qt::Key_F1);
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("KeyCard"))->isVisible());
}

TEST_F(KeyDriven, ZoomKeysStepTheWindowAndTheStepIsRemembered) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    } steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.25},
        {Qt::Key_Equal, Qt::ControlModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2},
        {Qt::Key_Minus, Qt::ControlModifier, 1.5},
        {Qt::Key_0, Qt::ControlModifier, 1},
    };
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_DOUBLE_EQ(form.zoom(), step.zoom);
        EXPECT_EQ(form.size(), QSize(StagePixel(1000, step.zoom), StagePixel(509, step.zoom))) << step.zoom;
        EXPECT_DOUBLE_EQ(RememberedZoom(), step.zoom);
    }
}

TEST_F(KeyDriven, F11FillsTheScreenCentredAndEscGivesBackTheWindowAtItsZoom) {
    form.SetZoom(1.5);
    Press(Qt::Key_F11);
    const QRect screen = form.screen()->geometry();
    EXPECT_EQ(form.geometry(), screen);
    const StageFit fit = FitStage(screen.width(), screen.height());
    EXPECT_DOUBLE_EQ(form.stage().factor(), fit.factor);
    EXPECT_EQ(form.stage().pos(), QPoint(StagePixel(fit.left, 1), StagePixel(fit.top, 1)));
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form.stage().factor(), fit.factor) << "full screen is already as large as fits";
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form.isFullScreen());
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1500, 764));
    EXPECT_DOUBLE_EQ(form.stage().factor(), 1.5);
}

}  // namespace
}  // namespace hirei
