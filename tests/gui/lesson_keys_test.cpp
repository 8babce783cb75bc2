/*
 * Sends keys to the real window and checks that they drive the lesson, the zoom and the full
 * screen as the buttons do, and that a text field or list with the focus keeps the keys it needs.
 * KeyDriven supplies the key press and two probes, the train's left edge and a mark on the board.
 * HeldKey adds the stream of a held key and runs one case for each key. A run goes on inside the
 * key press that starts it, so a test that stops a run sets a timer beforehand. The window must be
 * active and the focus placed before keys are sent.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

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
        // A fatal failure here keeps the test's body from running, so no test sends keys to an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus is looked up anew at each press, since a key can move it: after F5 and B it is
        // on StartButton.
        QWidget* target = form.focusWidget();
        QTest::keyClick(target != nullptr ? target : &form, key, modifiers);
    }
    QLineEdit* SpeedEdit() { return Element<QComboBox>("SpeedBox")->lineEdit(); }
    // The picture's left edge. The picture is 123 pixels wide, so the eastbound front is at this
    // value plus 123; at the start the edge is at -100.
    int TrainLeft() { return static_cast<int>(form.port().PictureLeft(Picture::EastTrain)); }
    // A mark on the board that only a scene reset clears.
    void MarkBoard() { form.port().Segment(300, 300, 0, 0, Colour::Black); }
    // Reads the very pixel that MarkBoard draws, so the two positions have to change together.
    bool BoardMarked() { return Pixel(300, 300) == kBlack; }
};

TEST_F(KeyDriven, ALessonByKeysAloneStartsStopsStepsAndResets) {
    TypeSpeed("20");
    Click("NumberLineBox");
    // Takes the focus to a button, because the speed text would keep B as a letter.
    form.controls().control(Control::ResetButton)->setFocus();
    // B comes from inside the run's frame wait, once the front passed Ａ.
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
        if (form.lesson().state.train_x > 450) {
            // Stopped before the key goes out, so that no later tick sends a second B.
            watch.stop();
            Press(Qt::Key_B);
        }
    });
    watch.start();
    // Returns only when the run has ended. The timer can fire meanwhile because the run handles
    // events while it waits for its frames.
    Press(Qt::Key_F5);
    const int stopped = TrainLeft();
    EXPECT_LT(stopped, 1000) << "B stopped the run";
    EXPECT_EQ(form.focusWidget(), form.element("StartButton"));
    // Fatal, because PageDown does nothing while its button is disabled and the checks below would
    // mislead.
    ASSERT_TRUE(form.element("ForwardButton")->isEnabled());
    Press(Qt::Key_PageDown);
    // At speed 20 the minutes are 100 pixels apart, on the hundreds of x. A train stopped with its
    // front at 563 steps on to 600, and PageUp then takes it to 500.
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
    // The mark shows that none of the keys reset the scene, which the train's place alone could
    // not tell: it already stands at its start.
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
    // With the old text selected, the typed characters replace it and the field holds exactly
    // "b1.5".
    SpeedEdit()->selectAll();
    QTest::keyClicks(SpeedEdit(), "b1.5");
    Press(Qt::Key_Home);
    EXPECT_EQ(SpeedEdit()->text(), QStringLiteral("b1.5"));
    EXPECT_EQ(SpeedEdit()->cursorPosition(), 0);
    EXPECT_TRUE(BoardMarked()) << "Home edited the text and reset nothing";
    // The keys the text has no use for still drive the lesson.
    SpeedEdit()->setText(QStringLiteral("40"));
    // The focus is still in the speed text, yet F5 starts a run, at the 40 just set.
    Press(Qt::Key_F5);
    EXPECT_GT(TrainLeft(), 900);
}

// The down arrow lifts a card, except where it moves a choice, as in the
// distance list.
TEST_F(KeyDriven, TheArrowMovesTheChoiceOfAFocusedListOrOption) {
    // Shows the distance list, which is hidden in the other lesson and could not take the focus
    // there.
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
    // The focus comes from a real click, the way a user chooses the box for typing.
    QTest::mouseClick(form.controls().clock_box(), Qt::LeftButton);
    ASSERT_EQ(form.focusWidget(), form.controls().clock_box());
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_Home, Qt::Key_B}) Press(key);
    EXPECT_EQ(TrainLeft(), -100);
    EXPECT_TRUE(BoardMarked());
    // The box starts empty, so the single "b" proves that B arrived as text while F5 and Home left
    // nothing.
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
    // The card pointer found above is used again, so the second F1 has to show the same widget.
    Press(Qt::Key_F1);
    QTest::mouseClick(form.element("StartButton"), Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(TrainLeft(), -100) << "the click only closed the card";
}

// A key held down sends its press and then its auto-repeats; whatever its
// command, the key acts as one press. Each case holds its key from where the
// lesson stands after its setup; between the press and the repeats the
// board is marked, which only a reset clears.
struct HeldKeyCase {
    // Names the test and also selects the branch in ActsAsOnePress, so it must be unique and made
    // of characters that GoogleTest accepts in a test name.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this by its name and prints the case with it in place of the raw bytes.
void PrintTo(const HeldKeyCase& c, std::ostream* os) { *os << c.name; }

class HeldKey : public KeyDriven, public testing::WithParamInterface<HeldKeyCase> {
protected:
    // Sends one press, five auto-repeats and the release. If the press starts a run, the run is
    // over before the first repeat is sent. The focus is read for each event because the press may
    // have moved it.
    void Hold(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::simulateEvent(form.focusWidget(), true, key, modifiers, QString(), false);
        MarkBoard();
        for (int i = 0; i < 5; ++i) QTest::simulateEvent(form.focusWidget(), true, key, modifiers, QString(), true);
        QTest::simulateEvent(form.focusWidget(), false, key, modifiers, QString(), false);
    }
    // A run at 20 with 数直線 ticked, stopped by B once the front passed
    // Ａ: the step buttons are enabled. Returns the front's x.
    int StopARunPastA() {
        TypeSpeed("20");
        Click("NumberLineBox");
        form.controls().control(Control::ResetButton)->setFocus();
        QTimer watch;
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            // The front is past Ａ, whose dot spans x = 490 to 506, and still short of the next
            // minute at 600.
            if (TrainLeft() + 123 > 550) {
                watch.stop();
                Press(Qt::Key_B);
            }
        });
        watch.start();
        Press(Qt::Key_F5);
        EXPECT_TRUE(form.element("ForwardButton")->isEnabled());
        return TrainLeft() + 123;
    }
    // The pixels of a card's colour in the y cell of the table's minute k.
    int CardPixels(int k) {
        // Minute k has its column 100 pixels after the one before: k = 0 starts at 480 and k = 4
        // at 880.
        const QImage cell = Grab(QRect(480 + 100 * k, 358, 45, 31));
        int count = 0;
        for (int y = 0; y < cell.height(); ++y) {
            // Only an exact match counts, so a cell without a card gives 0.
            for (int x = 0; x < cell.width(); ++x) count += cell.pixelColor(x, y) == QColor(255, 192, 112) ? 1 : 0;
        }
        return count;
    }
    // How often the button turned grey: once for each run it started.
    int TimesDisabled(QWidget* button, const std::function<void()>& action) {
        int disabled = 0;
        // Declared after the count it refers to, so it is destroyed first and stops listening
        // before the count is gone.
        EnabledWatch watch(button, disabled);
        action();
        return disabled;
    }

private:
    // Counts through an event filter, for as long as it lives. It owns neither the button nor the
    // counter, and both must outlive it.
    struct EnabledWatch : QObject {
        EnabledWatch(QWidget* button, int& count) : button_(button), count_(count) { button->installEventFilter(this); }
        ~EnabledWatch() override { button_->removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            // Qt sends EnabledChange for both directions; asking the button for its state keeps
            // only the turns to disabled.
            if (event->type() == QEvent::EnabledChange && !button_->isEnabled()) ++count_;
            // False lets the button go on to handle the event itself.
            return false;
        }
        QWidget* button_;
        int& count_;
    };
};

TEST_P(HeldKey, ActsAsOnePress) {
    const HeldKeyCase& c = GetParam();
    const std::string name = c.name;
    if (name == "F5") {
        TypeSpeed("40");
        // A repeat taken as a new press would start another run and disable the button again.
        const int runs = TimesDisabled(form.element("StartButton"), [&] { Hold(c.key, c.modifiers); });
        EXPECT_EQ(runs, 1);
        EXPECT_GT(TrainLeft(), 900) << "the run went to its end";
    } else if (name == "PageDown") {
        const int stopped = StopARunPastA();
        Hold(c.key, c.modifiers);
        // Here stopped is the front, not the left edge. Integer division finds the next hundred:
        // 563 / 100 + 1 = 6, so 600. Acting on the repeats would carry the train further.
        EXPECT_EQ(TrainLeft() + 123, (stopped / 100 + 1) * 100) << "one minute on from " << stopped;
    } else if (name == "PageUp") {
        StopARunPastA();
        // Puts the front on a whole minute first, so that one step back is exactly 100 pixels.
        Press(Qt::Key_PageDown);
        const int front = TrainLeft() + 123;
        Hold(c.key, c.modifiers);
        EXPECT_EQ(TrainLeft() + 123, front - 100);
    } else if (name == "Home") {
        StopARunPastA();
        Hold(c.key, c.modifiers);
        EXPECT_EQ(TrainLeft(), -100);
        // Hold draws the mark after the first press, so the reset of that press cannot have
        // cleared it.
        EXPECT_TRUE(BoardMarked()) << "the repeats reset again";
    } else if (name == "G") {
        // Hold sends six key-down events. If each one counted, a switch would end where it began,
        // so a ticked box shows that the repeats were ignored; H and K below rest on the same sum.
        Hold(c.key, c.modifiers);
        EXPECT_TRUE(Element<QAbstractButton>("GraphBox")->isChecked());
        EXPECT_TRUE(form.graph().isVisible());
    } else if (name == "H") {
        Hold(c.key, c.modifiers);
        EXPECT_TRUE(Element<QAbstractButton>("InverseOption")->isChecked());
        EXPECT_TRUE(Element<QComboBox>("DistanceBox")->isVisible());
    } else if (name == "K") {
        Hold(c.key, c.modifiers);
        EXPECT_TRUE(Element<QAbstractButton>("HideBox")->isChecked());
    } else if (name == "Down") {
        TypeSpeed("20");
        Click("TableBox");
        Click("HideBox");
        Click("StartButton");
        // At speed 20 the front reaches minutes 0 to 4 at x = 500 to 900, which gives five cards.
        // Six presses of Down would lift them all, so the four that remain prove the single press.
        for (int k = 0; k <= 4; ++k) ASSERT_GT(CardPixels(k), 200) << "a card at minute " << k;
        Hold(c.key, c.modifiers);
        EXPECT_EQ(CardPixels(0), 0) << "the first card lifted";
        for (int k = 1; k <= 4; ++k) EXPECT_GT(CardPixels(k), 200) << "still a card at minute " << k;
    } else if (name == "F11") {
        Hold(c.key, c.modifiers);
        EXPECT_TRUE(form.isFullScreen());
    } else if (name == "F1") {
        // Any key closes an open card, so a repeat that acted would have hidden it.
        Hold(c.key, c.modifiers);
        EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("KeyCard"))->isVisible());
    } else if (name == "CtrlPlus" || name == "CtrlEquals") {
        Hold(c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(form.zoom(), 1.25);
    } else if (name == "CtrlMinus") {
        // Starts high enough to leave room for more than one step down: a second step would pass
        // below 1.5.
        form.SetZoom(2);
        Hold(c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(form.zoom(), 1.5);
    } else {
        // Catches a case added to the list below without a branch here, which would otherwise pass
        // unchecked.
        FAIL() << "no case " << name;
    }
}

// The keys whose second press would show: B, "." and Esc act the same
// however often, and Ctrl+Q ends the program at its first press.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyThatCounts, HeldKey,
    testing::Values(HeldKeyCase{"F5", Qt::Key_F5, Qt::NoModifier},
                    HeldKeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier},
                    HeldKeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier},
                    HeldKeyCase{"Home", Qt::Key_Home, Qt::NoModifier}, HeldKeyCase{"G", Qt::Key_G, Qt::NoModifier},
                    HeldKeyCase{"H", Qt::Key_H, Qt::NoModifier}, HeldKeyCase{"K", Qt::Key_K, Qt::NoModifier},
                    HeldKeyCase{"Down", Qt::Key_Down, Qt::NoModifier}, HeldKeyCase{"F11", Qt::Key_F11, Qt::NoModifier},
                    HeldKeyCase{"F1", Qt::Key_F1, Qt::NoModifier},
                    HeldKeyCase{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
                    HeldKeyCase{"CtrlEquals", Qt::Key_Equal, Qt::ControlModifier},
                    HeldKeyCase{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier}),
    [](const testing::TestParamInfo<HeldKeyCase>& info) { return std::string(info.param.name); });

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
    // Each row goes on from the zoom the last one left: 1, 1.25, 1.5, 2, 1.5 and back to 1, so the
    // order of the rows matters.
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_DOUBLE_EQ(form.zoom(), step.zoom);
        EXPECT_EQ(form.size(), QSize(StagePixel(1000, step.zoom), StagePixel(509, step.zoom))) << step.zoom;
        // Read after each key, so the zoom must be stored at the step itself and not only when the
        // window closes.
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
    // The margins from FitStage are already in screen pixels; a factor of 1 only makes them whole.
    EXPECT_EQ(form.stage().pos(), QPoint(StagePixel(fit.left, 1), StagePixel(fit.top, 1)));
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form.stage().factor(), fit.factor) << "full screen is already as large as fits";
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form.isFullScreen());
    // The height is 509 * 1.5 = 763.5, rounded up to 764. The size also shows that Ctrl and plus
    // in full screen did not change the zoom kept for the window.
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1500, 764));
    EXPECT_DOUBLE_EQ(form.stage().factor(), 1.5);
}

}  // namespace
}  // namespace hirei
