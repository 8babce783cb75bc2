/*
 * Drives an opened form through its RuntimeSurface and checks the effects on the real widgets; in
 * the other direction it clicks and types into the widgets and reads the result back through the
 * surface. The pump tests queue zero-delay timers and watch which calls deliver them, since such
 * handlers run only while events are being processed. The tests at the end expect the process
 * itself to exit, so their statements run in a child process.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/gui/form1_fixture.h"

namespace hirei {
namespace {

TEST_F(OpenedForm1, PicturesMoveAtOnce) {
    RuntimeSurface& s = form.surface();
    s.SetPictureLeft(Picture::Image3, 250);
    s.SetPictureTop(Picture::Image3, 136);
    // A negative left is a legal place and must arrive unclamped.
    s.SetPictureLeft(Picture::Image4, -130);
    s.SetPictureTop(Picture::Image4, 600);
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(250, 136));
    EXPECT_EQ(form.element("Image4")->pos(), QPoint(-130, 600));
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 250.0f);
    EXPECT_EQ(s.PictureTop(Picture::Image4), 600.0f);
    // 1e30 does not fit the int coordinates of a widget, and converting such a float to int is
    // undefined in C++, so the value must be bounded on its way.
    s.SetPictureLeft(Picture::Image3, 1e30f);
    EXPECT_GT(s.PictureLeft(Picture::Image3), 1000.0f) << "far values stay far, without overflow";
}

TEST_F(OpenedForm1, ControlsAreReachedByTheirNames) {
    struct Row {
        Control control;
        const char* name;
    };
    const Row rows[] = {{Control::Command1, "Command1"},   {Control::Command2, "Command2"},
                        {Control::Command3, "Command3"},   {Control::Command4, "Command4"},
                        {Control::Command5, "Command5"},   {Control::Command6, "Command6"},
                        {Control::Option1_0, "Option1(0)"}, {Control::Option1_1, "Option1(1)"},
                        {Control::Check1_0, "Check1(0)"},   {Control::Check1_1, "Check1(1)"},
                        {Control::Check2, "Check2"},        {Control::Combo1, "Combo1"},
                        {Control::Text1, "Text1"}};
    for (const Row& row : rows) {
        QWidget* widget = form.element(QString::fromUtf8(row.name));
        form.surface().SetEnabled(row.control, false);
        EXPECT_FALSE(widget->isEnabled()) << row.name;
        form.surface().SetEnabled(row.control, true);
        EXPECT_TRUE(widget->isEnabled()) << row.name;
        // Focus comes after enabling, because Qt gives no keyboard focus to a disabled widget.
        form.surface().SetFocus(row.control);
        // The parent counts too, for a control whose focus sits in a child such as a combo box's
        // line edit.
        EXPECT_TRUE(form.focusWidget() == widget || form.focusWidget()->parentWidget() == widget) << row.name;
    }
}

TEST_F(OpenedForm1, CheckBoxValuesFollowTheTicks) {
    // The first entry alone fixes the element type; the braced ones after it are converted to that
    // pair.
    for (auto [box, name] : {std::pair{Control::Check1_0, "Check1(0)"}, {Control::Check1_1, "Check1(1)"},
                             {Control::Check2, "Check2"}}) {
        auto* widget = Element<QAbstractButton>(name);
        EXPECT_EQ(form.surface().CheckValue(box), 0) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(form.surface().CheckValue(box), 1) << name;
        EXPECT_TRUE(form.surface().Ticked(box)) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_EQ(form.surface().CheckValue(box), 0) << name;
    }
}

TEST_F(OpenedForm1, DirectionFollowsTheOptionButtons) {
    EXPECT_TRUE(form.surface().EastSelected());
    QTest::mouseClick(Element<QAbstractButton>("Option1(1)"), Qt::LeftButton);
    EXPECT_FALSE(form.surface().EastSelected());
    // The two buttons must exclude each other: a click on one has to release the other, not just
    // change what the surface reports.
    EXPECT_FALSE(Element<QAbstractButton>("Option1(0)")->isChecked());
    QTest::mouseClick(Element<QAbstractButton>("Option1(0)"), Qt::LeftButton);
    EXPECT_TRUE(form.surface().EastSelected());
    EXPECT_FALSE(Element<QAbstractButton>("Option1(1)")->isChecked());
}

TEST_F(OpenedForm1, ComboTextIsWhatWasTypedWhichNeverJoinsTheList) {
    EXPECT_EQ(form.surface().ComboText(), " 2");
    auto* combo = Element<QComboBox>("Combo1");
    QLineEdit* edit = combo->lineEdit();
    // Typing replaces the selection; without it the "1" would be added to the " 2" already there.
    // Afterwards the cursor stands behind the "1", so ".5" makes it "1.5".
    edit->selectAll();
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(form.surface().ComboText(), "1") << "nothing completes the typing";
    QTest::keyClicks(edit, ".5");
    // Return in an editable QComboBox by default inserts the text as a new entry, so the count of
    // 7 shows that insertion is turned off.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.surface().ComboText(), "1.5");
    EXPECT_EQ(combo->count(), 7);
}

TEST_F(OpenedForm1, TextsOfText1Label6AndTitleAreSetInUtf8) {
    RuntimeSurface& s = form.surface();
    s.SetText1("-3");
    EXPECT_EQ(Element<QLineEdit>("Text1")->text(), QStringLiteral("-3"));
    auto* label6 = Element<QLabel>("Label6");
    s.SetLabel6("西へ");
    EXPECT_EQ(label6->text(), QStringLiteral("西へ"));
    EXPECT_EQ(label6->geometry(), QRect(120, 80, 44, 21)) << "same width of text, same size";
    s.SetLabel6("西へ西へ");
    // Four characters in place of two need about twice the 44 pixels, hence the bound of 80.
    EXPECT_GT(label6->width(), 80) << "the label grows with its text";
    EXPECT_EQ(label6->height(), 21);
    s.SetTitle("比例");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("比例"));
}

TEST_F(OpenedForm1, RunStateIsTheWindows) {
    // The addresses are compared because equal values would not reveal a copy; a write through
    // either side must show in the other.
    EXPECT_EQ(&form.surface().State(), &form.runState());
    form.surface().State().TrainX = 377;
    EXPECT_EQ(form.runState().TrainX, 377);
}

TEST_F(OpenedForm1, PumpsHandlePendingEventsAlsoWhenNested) {
    RuntimeSurface& s = form.surface();
    int handled = 0;
    QTimer::singleShot(0, &form, [&] { ++handled; });
    s.PumpEvents();
    EXPECT_EQ(handled, 1);

    // A handler running inside a waiting pump waits in a pump of its own;
    // each wakes at its own deadline, so neither blocks for good.
    bool innerDone = false;
    QTimer::singleShot(0, &form, [&] {
        const double innerDeadline = s.NowMs() + 3;
        // The clock is read again after each pump, so the test does not rely on a single call
        // lasting until the deadline.
        while (s.NowMs() < innerDeadline) {
            s.PumpEventsUntil(innerDeadline);
        }
        innerDone = true;
    });
    const double deadline = s.NowMs() + 5;
    // Both conditions are needed. If the handler starts at 1 ms it ends near 4 and the outer wait
    // at 5; if it starts at 4 it ends near 7, past the outer deadline. Waiting for innerDone also
    // ensures that the handler has run while the locals it refers to still exist.
    while (!innerDone || s.NowMs() < deadline) {
        s.PumpEventsUntil(deadline);
    }

    QTimer::singleShot(0, &form, [&] { ++handled; });
    s.PumpEventsUntil(s.NowMs() - 1);
    EXPECT_EQ(handled, 2) << "a deadline already past still pumps once";
}

TEST_F(OpenedForm1, ClockAdvancesInFractionsOfAMillisecond) {
    RuntimeSurface& s = form.surface();
    const double start = s.NowMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(s.NowMs() - start, 2.0);
    const double a = s.NowMs();
    double b = s.NowMs();
    // Spins until the reading changes, which gives the clock's visible step. A clock of whole
    // milliseconds would step by at least 1.0 and fail the check below.
    while (b == a) {
        b = s.NowMs();
    }
    EXPECT_LT(b - a, 1.0);
}

using ProgramEnd = OpenedForm1;

TEST_F(ProgramEnd, EndProgramExitsWithStatusZero) {
    // The child must exit by itself with status 0; a call that merely returned would fail here.
    // The empty pattern accepts whatever the child prints.
    EXPECT_EXIT(form.surface().EndProgram(), testing::ExitedWithCode(0), "");
}

TEST_F(ProgramEnd, CloseBoxExitsWithStatusZero) {
    EXPECT_EXIT(form.close(), testing::ExitedWithCode(0), "");
}

// Closing or the exit button in the middle of a board run, from inside the
// run's nested pumps.
TEST_F(ProgramEnd, EndsAtOnceInTheMiddleOfARun) {
    QTest::mouseClick(Element<QAbstractButton>("Check1(0)"), Qt::LeftButton);
    // The click on Command2 starts the run, and the timer fires from the pumps inside it. Should
    // the click ever return, _Exit(3) ends the child with a status that cannot pass for the
    // expected 0.
    EXPECT_EXIT(
        {
            QTimer::singleShot(100, &form, [this] { form.close(); });
            QTest::mouseClick(Element<QAbstractButton>("Command2"), Qt::LeftButton);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            QTimer::singleShot(100, &form,
                               [this] { QTest::mouseClick(Element<QAbstractButton>("Command6"), Qt::LeftButton); });
            QTest::mouseClick(Element<QAbstractButton>("Command2"), Qt::LeftButton);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hirei
