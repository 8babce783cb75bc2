/*
 * Follows a key press from the table to its effect. CommandForKey turns a key, the Ctrl state and
 * the kind of focus into a command or nothing, ButtonOf finds the control behind a command, and
 * Dispatch or PressControl then runs that control's handler if it is enabled. The tests check the
 * table by itself first, then the later stages on a loaded lesson, where an empty log proves that
 * a refused key had no effect. The last one compares the key names of the buttons with the key
 * card.
 */
#include "lesson/keys.h"

#include <gtest/gtest.h>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// An expected value of nullopt means that the key gives no command with that focus.
struct KeyCase {
    Key key;
    bool ctrl;
    KeyFocus focus;
    std::optional<KeyCommand> expected;
};

TEST(Keys, EachKeyOfTheTableAndWhereTheFocusKeepsIt) {
    const KeyCase cases[] = {
        {Key::F5, false, KeyFocus::Button, KeyCommand::Start},
        {Key::B, false, KeyFocus::Button, KeyCommand::Stop},
        {Key::Period, false, KeyFocus::Other, KeyCommand::Stop},
        {Key::PageDown, false, KeyFocus::Button, KeyCommand::StepForward},
        {Key::PageUp, false, KeyFocus::Button, KeyCommand::StepBack},
        {Key::Home, false, KeyFocus::Button, KeyCommand::Reset},
        {Key::Q, true, KeyFocus::Button, KeyCommand::Exit},
        {Key::F11, false, KeyFocus::Button, KeyCommand::ToggleFullScreen},
        {Key::Escape, false, KeyFocus::Button, KeyCommand::LeaveFullScreen},
        {Key::Plus, true, KeyFocus::Button, KeyCommand::ZoomIn},
        {Key::Minus, true, KeyFocus::Button, KeyCommand::ZoomOut},
        {Key::Zero, true, KeyFocus::Button, KeyCommand::ZoomReset},
        {Key::F1, false, KeyFocus::Button, KeyCommand::ShowKeyCard},
        {Key::G, false, KeyFocus::Button, KeyCommand::ToggleGraph},
        {Key::G, false, KeyFocus::Other, KeyCommand::ToggleGraph},
        // The speed box's text edits with letters, Home and ".".
        {Key::B, false, KeyFocus::SpeedText, std::nullopt},
        {Key::Period, false, KeyFocus::SpeedText, std::nullopt},
        {Key::Home, false, KeyFocus::SpeedText, std::nullopt},
        {Key::G, false, KeyFocus::SpeedText, std::nullopt},
        {Key::F5, false, KeyFocus::SpeedText, KeyCommand::Start},
        {Key::PageDown, false, KeyFocus::SpeedText, KeyCommand::StepForward},
        // The clock box takes no key of the table, but the window's own
        // Ctrl keys still work there.
        {Key::F5, false, KeyFocus::ClockBox, std::nullopt},
        {Key::Q, true, KeyFocus::ClockBox, KeyCommand::Exit},
        // Plain Q, plus and minus are no commands.
        {Key::Q, false, KeyFocus::Button, std::nullopt},
        {Key::Plus, false, KeyFocus::Button, std::nullopt},
        {Key::F5, true, KeyFocus::Button, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        // Packs the case into one number for the failure message: the key times 100, plus 10 with
        // Ctrl, plus the focus.
        SCOPED_TRACE(static_cast<int>(c.key) * 100 + c.ctrl * 10 + static_cast<int>(c.focus));
        EXPECT_EQ(CommandForKey(c.key, c.ctrl, c.focus), c.expected);
    }
}

TEST(Keys, AButtonKeyThroughTheDispatchDoesNothingWhileItsButtonIsDisabled) {
    RecordingPort s;
    Load(s);
    // After start-up the step buttons are disabled.
    const auto forward = ButtonOf(*CommandForKey(Key::PageDown, false, KeyFocus::Button));
    ASSERT_EQ(forward, Control::ForwardButton);
    EXPECT_FALSE(Dispatch(s.lesson, *forward));
    // The log is not cleared after Load, so this also relies on loading to leave it empty.
    EXPECT_TRUE(s.log.empty());
    s.SetEnabled(Control::ForwardButton, true);
    // Drops whatever enabling the button logged, so that the entries checked next come from the
    // step.
    s.ClearLog();
    EXPECT_TRUE(Dispatch(s.lesson, *forward));
    EXPECT_FALSE(s.Entries("left EastTrain").empty()) << "the step moved the train";
}

// A key presses its button as a click would: the button takes the focus
// before its handler runs, and a disabled button takes neither.
TEST(Keys, PressingAButtonFocusesItThenRunsItsHandlerOnlyWhileEnabled) {
    RecordingPort s;
    Load(s);
    // The focus is put on another button first, so that a refused press which still moved it would
    // be noticed.
    s.SetFocus(Control::ResetButton);
    s.ClearLog();
    EXPECT_FALSE(PressControl(s.lesson, Control::ForwardButton));
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.Focus(), Control::ResetButton);
    s.SetEnabled(Control::ForwardButton, true);
    s.ClearLog();
    EXPECT_TRUE(PressControl(s.lesson, Control::ForwardButton));
    ASSERT_FALSE(s.log.empty());
    // The focus entry must come before those of the handler, since a handler may run for long or
    // look at the focus itself.
    EXPECT_EQ(s.log.front(), "focus ForwardButton");
    EXPECT_FALSE(s.Entries("left EastTrain").empty()) << "the step moved the train";
}

// The graph box's key ticks and unticks it as a click does, and does
// nothing while a run has it disabled.
TEST(Keys, TheGraphKeyTicksAndUnticksTheGraphBoxAsAClickDoes) {
    RecordingPort s;
    Load(s);
    const auto box = ButtonOf(*CommandForKey(Key::G, false, KeyFocus::Other));
    ASSERT_EQ(box, Control::GraphBox);
    EXPECT_TRUE(PressControl(s.lesson, *box));
    // This has to be fatal, because the range of four entries taken next would run past the end of
    // a shorter log.
    ASSERT_GE(s.log.size(), 4u);
    // The box is ticked before its handler shows the pane and starts to draw. Only these four
    // entries are compared; what the drawing adds after them is left open.
    EXPECT_EQ(std::vector<std::string>(s.log.begin(), s.log.begin() + 4),
              (std::vector<std::string>{"focus GraphBox", "check GraphBox 1", "graph-show 1", "graph-clear"}));
    EXPECT_TRUE(s.GraphShown());
    ASSERT_TRUE(PressControl(s.lesson, *box));
    // The second press takes the tick away again, and the pane goes with it.
    EXPECT_FALSE(s.Ticked(Control::GraphBox));
    EXPECT_FALSE(s.GraphShown());
    s.SetEnabled(Control::GraphBox, false);
    s.ClearLog();
    EXPECT_FALSE(PressControl(s.lesson, *box));
    EXPECT_TRUE(s.log.empty());
}

TEST(Keys, EveryButtonWithAKeyIsOnTheCard) {
    for (Control button : {Control::StartButton, Control::StopButton, Control::ForwardButton, Control::BackButton,
                           Control::ResetButton, Control::ExitButton, Control::GraphBox}) {
        const std::optional<std::string> name = KeyNameOf(button);
        ASSERT_TRUE(name.has_value()) << testing::ControlName(button);
        bool found = false;
        for (const KeyCardLine& line : KeyCard()) {
            // Only the name's first word is looked for, since the card may word the rest
            // differently. For a name without a blank, find gives npos and substr returns the
            // whole name.
            found = found || line.keys.find(name->substr(0, name->find(' '))) != std::string::npos;
        }
        EXPECT_TRUE(found) << *name;
    }
}

}  // namespace
}  // namespace hirei
