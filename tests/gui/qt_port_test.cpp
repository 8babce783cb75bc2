/*
 * Checks the port that the lesson drives the window through, against the real widgets, the painted
 * items and the pixels on the screen. Changes go in through form.port() or through simulated
 * clicks and keys, and are read back from the other side. Screen gives what the platform shows,
 * while form.grab paints the window afresh, so equal images mean that no change was left
 * unpainted. Later tests cover pumping events, also nested and from another thread, the clock, and
 * the end of the program, which runs in a child process.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "scene/frame_wait.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

TEST_F(OpenedWindow, PicturesMoveAtOnce) {
    Port& s = form.port();
    s.SetPictureLeft(Picture::EastTrain, 250);
    s.SetPictureTop(Picture::EastTrain, 136);
    s.SetPictureLeft(Picture::WestTrain, -130);
    s.SetPictureTop(Picture::WestTrain, 600);
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(250, 136));
    EXPECT_EQ(Painted("WestTrain").place.topLeft(), QPoint(-130, 600));
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 250.0f);
    EXPECT_EQ(s.PictureTop(Picture::WestTrain), 600.0f);
    // 1e30 does not fit in an int, where a plain conversion would be undefined. The test asks just
    // that the picture stays beyond 1000, not that the exact value comes back.
    s.SetPictureLeft(Picture::EastTrain, 1e30f);
    EXPECT_GT(s.PictureLeft(Picture::EastTrain), 1000.0f) << "far values stay far, without overflow";
}

// What the platform shows of the window, not what the window would paint,
// after a pass of the idle loop: it is about to sleep until a timer wakes it.
QImage Screen(QWidget& window, const QRect& area) {
    // The empty timer gives the loop something to wake for; without it WaitForMoreEvents could
    // block for good when nothing else is pending.
    QTimer::singleShot(0, &window, [] {});
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

QColor ScreenPixel(QWidget& window, int x, int y) { return Screen(window, QRect(x, y, 1, 1)).pixelColor(0, 0); }

TEST_F(OpenedWindow, ChangesOutsideAFrameWaitReachTheScreenBeforeTheThreadSleeps) {
    // The pixel must be white beforehand, or the black found there later would prove nothing about
    // the line.
    ASSERT_EQ(ScreenPixel(form, 120, 300), kWhite);
    // First a change that shows nowhere: the westbound train moved below the stage.
    form.port().SetPictureLeft(Picture::WestTrain, 500);
    // This line runs from x = 100 to 150 at height 300 and so passes (120, 300). The next one runs
    // down from 250 to 300 at x = 800 and passes (800, 280).
    form.port().Segment(100, 300, 50, 0, Colour::Black);
    form.port().Segment(800, 250, 0, 50, Colour::Black);
    form.port().Print(300, 330, "4");
    EXPECT_EQ(ScreenPixel(form, 120, 300), kBlack);
    EXPECT_EQ(ScreenPixel(form, 800, 280), kBlack);
    EXPECT_EQ(Screen(form, QRect(300, 330, 20, 27)), form.grab(QRect(300, 330, 20, 27)).toImage());
    // A train moved over the track and the dot at Ａ: they show over it.
    form.port().SetPictureLeft(Picture::EastTrain, 440);
    // The margin of 2 pixels, and of 12 below, brings the train's surroundings into the
    // comparison, so damage to the track beside it would show as well.
    const QRect train = Painted("EastTrain").screen.adjusted(-2, -2, 2, 12);
    EXPECT_EQ(Screen(form, train), form.grab(train).toImage());
    // A label's new text, which needs a painter.
    form.port().SetDirectionLabel("西へ西へ");
    const QRect label = Painted("DirectionLabel").screen.adjusted(-2, -2, 2, 2);
    EXPECT_EQ(Screen(form, label), form.grab(label).toImage());
    // A line under the run panel and the start button: the button still
    // shows above both.
    form.port().Segment(140, 450, 120, 0, Colour::Black);
    const QRect button = form.element("StartButton")->geometry();
    EXPECT_EQ(Screen(form, button), form.grab(button).toImage());
}

// Counts the paint events the toolkit sends a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on to the widget, so counting does not change what is
    // painted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(OpenedWindow, AFrameOnTheStageAndTheGraphIsPaintedWithoutTheToolkitsRepaint) {
    form.port().ShowGraph(true);
    FrameSchedule frames;
    for (const double zoom : {1.0, 2.0}) {
        form.SetZoom(zoom);
        // Lets the repaint caused by the new zoom finish before the counters exist; otherwise it
        // would be counted against the frames below.
        Screen(form, QRect(0, 0, 1, 1));
        const PaintCount stage_paints(form.stage());
        const PaintCount graph_paints(form.graph());
        // The train over the track, the dot and a line drawn beneath it; a
        // point of the graph.
        for (int x = 420; x < 430; ++x) {
            // Over ten frames the train's left edge goes from 420 to 429, the line grows by one
            // pixel a frame from 440, and the dot on the graph moves from 120 to 129.
            form.port().SetPictureLeft(Picture::EastTrain, static_cast<float>(x));
            form.port().Segment(static_cast<float>(x + 20), 180, 1, 0, Colour::Black);
            form.port().GraphDraw(DotShape(static_cast<float>(x - 300), 200, 6, Colour::Red));
            // The wait ends the frame, and the changes have to reach the screen within it.
            WaitMs(form.port(), frames, 1);
        }
        // The counts are read before the grabs below, because grabbing a widget makes Qt send it
        // paint events of its own.
        EXPECT_EQ(stage_paints.count, 0) << zoom;
        EXPECT_EQ(graph_paints.count, 0) << zoom;
        const QRect train = Painted("EastTrain").screen.adjusted(-4, -4, 4, 4);
        EXPECT_EQ(Screen(form, train), form.grab(train).toImage()) << zoom;
        const QRect pane = form.graph().geometry();
        EXPECT_EQ(Screen(form, pane), form.grab(pane).toImage()) << zoom;
    }
}

TEST_F(OpenedWindow, ControlsAreReachedByTheirNames) {
    struct Row {
        Control control;
        const char* name;
    };
    const Row rows[] = {{Control::ResetButton, "ResetButton"},
                        {Control::StartButton, "StartButton"},
                        {Control::StopButton, "StopButton"},
                        {Control::ForwardButton, "ForwardButton"},
                        {Control::BackButton, "BackButton"},
                        {Control::ExitButton, "ExitButton"},
                        {Control::EastOption, "EastOption"},
                        {Control::WestOption, "WestOption"},
                        {Control::NumberLineBox, "NumberLineBox"},
                        {Control::TableBox, "TableBox"},
                        {Control::ValuesBox, "ValuesBox"},
                        {Control::SpeedBox, "SpeedBox"},
                        {Control::ClockBox, "ClockBox"}};
    for (const Row& row : rows) {
        QWidget* widget = form.element(QString::fromUtf8(row.name));
        // Switching off and then on shows both states, whatever the control started with. It also
        // leaves the control enabled for SetFocus, since Qt gives no focus to a disabled widget.
        form.port().SetEnabled(row.control, false);
        EXPECT_FALSE(widget->isEnabled()) << row.name;
        form.port().SetEnabled(row.control, true);
        EXPECT_TRUE(widget->isEnabled()) << row.name;
        form.port().SetFocus(row.control);
        // Focus may rest on a child inside the control, so a focus widget whose parent is the
        // control counts as well.
        EXPECT_TRUE(form.focusWidget() == widget || form.focusWidget()->parentWidget() == widget) << row.name;
    }
}

TEST_F(OpenedWindow, CheckBoxValuesFollowTheTicks) {
    for (auto [box, name] : {std::pair{Control::NumberLineBox, "NumberLineBox"},
                             {Control::TableBox, "TableBox"},
                             {Control::ValuesBox, "ValuesBox"}}) {
        // Each box goes from 0 to 1 and back to 0, so a value stuck at either end fails.
        auto* widget = Element<QAbstractButton>(name);
        EXPECT_EQ(form.port().CheckValue(box), 0) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(form.port().CheckValue(box), 1) << name;
        EXPECT_TRUE(form.port().Ticked(box)) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(form.port().CheckValue(box), 0) << name;
    }
}

TEST_F(OpenedWindow, DirectionFollowsTheOptionButtons) {
    EXPECT_EQ(form.port().SelectedDirection(), Direction::East);
    // East is selected at the start, so West comes first to make a real change. After each click
    // the other button must have lost its check.
    QTest::mouseClick(Element<QAbstractButton>("WestOption"), Qt::LeftButton);
    EXPECT_EQ(form.port().SelectedDirection(), Direction::West);
    EXPECT_FALSE(Element<QAbstractButton>("EastOption")->isChecked());
    QTest::mouseClick(Element<QAbstractButton>("EastOption"), Qt::LeftButton);
    EXPECT_EQ(form.port().SelectedDirection(), Direction::East);
    EXPECT_FALSE(Element<QAbstractButton>("WestOption")->isChecked());
}

TEST_F(OpenedWindow, ComboTextIsWhatWasTypedWhichNeverJoinsTheList) {
    EXPECT_EQ(form.port().SpeedText(), " 2");
    auto* combo = Element<QComboBox>("SpeedBox");
    QLineEdit* edit = combo->lineEdit();
    // With the old " 2" selected, the first key replaces it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(form.port().SpeedText(), "1") << "nothing completes the typing";
    QTest::keyClicks(edit, ".5");
    // Return is the moment when an editable QComboBox by default adds the typed text to its list,
    // which would raise the count from 7 to 8.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.port().SpeedText(), "1.5");
    EXPECT_EQ(combo->count(), 7);
}

TEST_F(OpenedWindow, SpeedTextFollowsTheListPickedAndEveryItemShown) {
    Port& s = form.port();
    auto* combo = Element<QComboBox>("SpeedBox");
    // Index 6 is the last of the seven entries.
    combo->setCurrentIndex(6);
    EXPECT_EQ(s.SpeedText(), "20");
    static constexpr const char* kItems[] = {" 1", " 6"};
    // The second argument is an index from 0, so 1 picks " 6".
    s.SetSpeedItems(kItems, 1);
    EXPECT_EQ(s.SpeedText(), " 6") << "a list shown by the lesson, which the box does not report";
    combo->setEditText("3.5");
    EXPECT_EQ(s.SpeedText(), "3.5");
}

TEST_F(OpenedWindow, TextsOfClockDirectionLabelAndTitleAreSetInUtf8) {
    Port& s = form.port();
    s.SetClockText("-3");
    EXPECT_EQ(Element<QLineEdit>("ClockBox")->text(), QStringLiteral("-3"));
    // Held by reference, the item shows each later change of text and size without being looked up
    // again.
    const Decorations::Item& direction_label = Painted("DirectionLabel");
    s.SetDirectionLabel("西へ");
    EXPECT_EQ(direction_label.text, QStringLiteral("西へ"));
    EXPECT_EQ(direction_label.place, QRect(120, 80, 44, 21)) << "same width of text, same size";
    s.SetDirectionLabel("西へ西へ");
    // Two characters take 44 pixels, so four must come to clearly more, while the height stays at
    // one line.
    EXPECT_GT(direction_label.place.width(), 80) << "the label grows with its text";
    EXPECT_EQ(direction_label.place.height(), 21);
    s.SetTitle("比例");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("比例"));
}

TEST_F(OpenedWindow, PumpsHandlePendingEventsAlsoWhenNested) {
    Port& s = form.port();
    int handled = 0;
    QTimer::singleShot(0, &form, [&] { ++handled; });
    s.PumpEvents();
    EXPECT_EQ(handled, 1);

    // A handler running inside a waiting pump waits in a pump of its own;
    // each wakes at its own deadline, so neither blocks for good.
    bool inner_done = false;
    // This handler runs inside the outer PumpEventsUntil below, and its own loop then pumps from
    // within that call.
    QTimer::singleShot(0, &form, [&] {
        const double inner_deadline = s.NowMs() + 3;
        while (s.NowMs() < inner_deadline) {
            s.PumpEventsUntil(inner_deadline);
        }
        inner_done = true;
    });
    const double deadline = s.NowMs() + 5;
    // The inner 3 ms begin only when the handler runs, so on a slow machine they can end after the
    // outer 5 ms. The loop therefore waits for both conditions.
    while (!inner_done || s.NowMs() < deadline) {
        s.PumpEventsUntil(deadline);
    }

    QTimer::singleShot(0, &form, [&] { ++handled; });
    // The deadline lies 1 ms in the past, yet the timer just set must still fire, taking the count
    // from 1 to 2.
    s.PumpEventsUntil(s.NowMs() - 1);
    EXPECT_EQ(handled, 2) << "a deadline already past still pumps once";
}

TEST_F(OpenedWindow, AnEventPostedDuringAWaitIsHandledBeforeItsDeadline) {
    Port& s = form.port();
    QObject receiver;
    double handled_at = 0;
    // Posted from another thread while the wait is blocked, as the X
    // server's events come in while the window sleeps. The wait is long
    // enough that the thread posts well within it however loaded the
    // machine is.
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The queued connection runs the lambda in the receiver's thread, which is the waiting
        // one. handled_at is thus written and read by the same thread and needs no lock.
        QMetaObject::invokeMethod(
            &receiver, [&] { handled_at = s.NowMs(); }, Qt::QueuedConnection);
    });
    const double deadline = s.NowMs() + 2000;
    FrameSchedule frames;
    WaitMs(s, frames, 2000);
    // The thread uses local variables by reference, so it must be finished before the test can
    // return.
    poster.join();
    // This must hold first: an event that was not handled leaves 0, which would pass the
    // comparison with the deadline.
    ASSERT_GT(handled_at, 0) << "the wait handled the event";
    EXPECT_LT(handled_at, deadline) << "the blocked pump woke for it, not only the wait's last pass";
}

// The smallest step seen between two readings is the clock's: a reading
// delayed by a busy machine only makes a step larger.
TEST_F(OpenedWindow, ClockAdvancesInFractionsOfAMillisecond) {
    Port& s = form.port();
    const double start = s.NowMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(s.NowMs() - start, 2.0);
    double smallest = 1e9;
    for (int i = 0; i < 100; ++i) {
        const double a = s.NowMs();
        double b = s.NowMs();
        // Readings are repeated until the value changes, so equal ones never count as a step. A
        // clock that ran backwards would give a negative step and fail the check for more than 0.
        while (b == a) {
            b = s.NowMs();
        }
        smallest = std::min(smallest, b - a);
    }
    EXPECT_GT(smallest, 0.0);
    EXPECT_LT(smallest, 1.0);
}

using ProgramEnd = OpenedWindow;

// EXPECT_EXIT runs its statement in a child process, so the end of the program there does not end
// the tests. The empty pattern accepts any error output.
TEST_F(ProgramEnd, EndProgramExitsWithStatusZero) {
    EXPECT_EXIT(form.port().EndProgram(), testing::ExitedWithCode(0), "");
}

TEST_F(ProgramEnd, CloseBoxExitsWithStatusZero) { EXPECT_EXIT(form.close(), testing::ExitedWithCode(0), ""); }

// Closing or the exit button in the middle of a board run, from inside the
// run's nested pumps.
TEST_F(ProgramEnd, EndsAtOnceInTheMiddleOfARun) {
    QTest::mouseClick(Element<QAbstractButton>("NumberLineBox"), Qt::LeftButton);
    // The timer is set before the click because the click returns only when the run is over.
    // Should the run finish without ending the program, status 3 tells that apart from the
    // expected 0.
    EXPECT_EXIT(
        {
            QTimer::singleShot(100, &form, [this] { form.close(); });
            QTest::mouseClick(Element<QAbstractButton>("StartButton"), Qt::LeftButton);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
    // The window can be used again here, since the close above happened in the child process
    // alone.
    EXPECT_EXIT(
        {
            QTimer::singleShot(100, &form,
                               [this] { QTest::mouseClick(Element<QAbstractButton>("ExitButton"), Qt::LeftButton); });
            QTest::mouseClick(Element<QAbstractButton>("StartButton"), Qt::LeftButton);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hirei
