#include <QTest>
#include <gtest/gtest.h>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

void PressKey(QWidget* target, Qt::Key key, bool auto_repeat) {
    QTest::simulateEvent(target, true, key, Qt::NoModifier, QString(), auto_repeat);
}

// While the handlers nest as deep as the lesson allows, the window holds
// the user's input as the page does: the clicks wait and come in order once
// the nesting has fallen, and a held key waits as one press.
TEST_F(OpenedWindow, InputHeldAtTheDeepestNestingComesInOrderAndAHeldKeyWaitsOnce) {
    TypeSpeed("0.1");
    const auto& hold = static_cast<QtPort&>(form.port()).hold();
    std::size_t clicks_waiting = 0;
    std::size_t keys_waiting = 0;
    NestToTheDeepest(form, [&] {
        Click("TableBox");
        Click("WestOption");
        Click("EastOption");
        for (int i = 0; i < 3; ++i) Click("NumberLineBox");
        clicks_waiting = hold.waiting();
        QWidget* focus = form.focusWidget();
        PressKey(focus, Qt::Key_PageDown, false);
        for (int i = 0; i < 600; ++i) PressKey(focus, Qt::Key_PageDown, true);
        QTest::simulateEvent(focus, false, Qt::Key_PageDown, Qt::NoModifier, QString(), false);
        keys_waiting = hold.waiting() - clicks_waiting;
        EXPECT_FALSE(Element<QAbstractButton>("TableBox")->isChecked()) << "the click waits";
    });
    EXPECT_GE(clicks_waiting, 12u) << "a press and a release for each click";
    EXPECT_EQ(keys_waiting, 2u) << "the key's press and release, none of its repeats";
    EXPECT_EQ(hold.waiting(), 0u);
    EXPECT_EQ(form.lesson().state.handlers_running, 0);
    // West, then east: the lesson ends facing east; three clicks tick 数直線.
    EXPECT_TRUE(Element<QAbstractButton>("EastOption")->isChecked());
    EXPECT_EQ(Painted("DirectionLabel").text, QStringLiteral("東へ"));
    EXPECT_TRUE(Element<QAbstractButton>("TableBox")->isChecked());
    EXPECT_TRUE(Element<QAbstractButton>("NumberLineBox")->isChecked());
    EXPECT_EQ(Pixel(250, 220), kBlack) << "the number line's axis";
    EXPECT_EQ(Pixel(250, 350), kBlack) << "the table's rule";
}

}  // namespace
}  // namespace hirei
