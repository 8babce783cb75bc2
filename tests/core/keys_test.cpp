#include "lesson/keys.h"

#include <gtest/gtest.h>

#include <functional>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

struct KeyCase {
    const char* key;
    bool ctrl;
    KeyFocus focus;
    std::optional<KeyCommand> expected;
};

TEST(Keys, EachKeyOfTheTableAndWhereTheFocusKeepsIt) {
    const KeyCase cases[] = {
        {"F5", false, KeyFocus::Button, Control::StartButton},
        {"b", false, KeyFocus::Button, Control::StopButton},
        {".", false, KeyFocus::Other, Control::StopButton},
        {"PageDown", false, KeyFocus::Button, Control::ForwardButton},
        {"PageUp", false, KeyFocus::Button, Control::BackButton},
        {"Home", false, KeyFocus::Button, Control::ResetButton},
        {"q", true, KeyFocus::Button, Control::ExitButton},
        {"F11", false, KeyFocus::Button, ViewCommand::ToggleFullScreen},
        {"Escape", false, KeyFocus::Button, ViewCommand::LeaveFullScreen},
        {"+", true, KeyFocus::Button, ViewCommand::ZoomIn},
        {"=", true, KeyFocus::Button, ViewCommand::ZoomIn},
        {"-", true, KeyFocus::Button, ViewCommand::ZoomOut},
        {"0", true, KeyFocus::Button, ViewCommand::ZoomReset},
        {"F1", false, KeyFocus::Button, ViewCommand::ShowKeyCard},
        {"g", false, KeyFocus::Button, Control::GraphBox},
        {"g", false, KeyFocus::Other, Control::GraphBox},
        {"h", false, KeyFocus::Button, Control::InverseOption},
        {"h", false, KeyFocus::Other, Control::InverseOption},
        {"k", false, KeyFocus::Button, Control::HideBox},
        {"s", false, KeyFocus::Button, Control::ShareButton},
        {"s", false, KeyFocus::SpeedText, std::nullopt},
        {"ArrowDown", false, KeyFocus::Button, BoardCommand::LiftNextCard},
        {"ArrowDown", false, KeyFocus::Other, BoardCommand::LiftNextCard},
        // The speed box's text edits with letters, Home and "."; its arrow
        // steps through the list.
        {"k", false, KeyFocus::SpeedText, std::nullopt},
        {"ArrowDown", false, KeyFocus::SpeedText, std::nullopt},
        {"b", false, KeyFocus::SpeedText, std::nullopt},
        {".", false, KeyFocus::SpeedText, std::nullopt},
        {"Home", false, KeyFocus::SpeedText, std::nullopt},
        {"g", false, KeyFocus::SpeedText, std::nullopt},
        {"h", false, KeyFocus::SpeedText, std::nullopt},
        {"F5", false, KeyFocus::SpeedText, Control::StartButton},
        {"PageDown", false, KeyFocus::SpeedText, Control::ForwardButton},
        // A list or an option moves its choice with the arrow; the lesson's
        // other keys still act there.
        {"ArrowDown", false, KeyFocus::Choice, std::nullopt},
        {"F5", false, KeyFocus::Choice, Control::StartButton},
        {"k", false, KeyFocus::Choice, Control::HideBox},
        // The clock box takes no key of the table, but the window's own
        // Ctrl keys still work there.
        {"F5", false, KeyFocus::ClockBox, std::nullopt},
        {"q", true, KeyFocus::ClockBox, Control::ExitButton},
        // Plain Q, plus and minus are no commands, nor F5 with Ctrl.
        {"q", false, KeyFocus::Button, std::nullopt},
        {"+", false, KeyFocus::Button, std::nullopt},
        {"F5", true, KeyFocus::Button, std::nullopt},
        {"B", false, KeyFocus::Button, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.ctrl ? " with Ctrl" : "") + " focus " +
                     std::to_string(static_cast<int>(c.focus)));
        EXPECT_EQ(CommandForKey(c.key, c.ctrl, c.focus), c.expected);
    }
}

// Every key of the lesson and what it asks for, written out: its first press
// carries out that command, and the auto-repeats of a held key are taken
// from the focused control, so that no button or box acts on them, and do
// nothing. The window's test of held keys shows what each one does.
struct HeldKeyCase {
    const char* key;
    bool ctrl;
    KeyCommand command;
};

TEST(Keys, AHeldKeyActsOnceWhateverItsCommand) {
    const HeldKeyCase cases[] = {
        {"F5", false, Control::StartButton},
        {"b", false, Control::StopButton},
        {".", false, Control::StopButton},
        {"PageDown", false, Control::ForwardButton},
        {"PageUp", false, Control::BackButton},
        {"Home", false, Control::ResetButton},
        {"g", false, Control::GraphBox},
        {"h", false, Control::InverseOption},
        {"k", false, Control::HideBox},
        {"ArrowDown", false, BoardCommand::LiftNextCard},
        {"q", true, Control::ExitButton},
        {"F11", false, ViewCommand::ToggleFullScreen},
        {"Escape", false, ViewCommand::LeaveFullScreen},
        {"+", true, ViewCommand::ZoomIn},
        {"=", true, ViewCommand::ZoomIn},
        {"-", true, ViewCommand::ZoomOut},
        {"0", true, ViewCommand::ZoomReset},
        {"F1", false, ViewCommand::ShowKeyCard},
    };
    for (const HeldKeyCase& c : cases) {
        for (KeyFocus focus : {KeyFocus::Button, KeyFocus::Other}) {
            SCOPED_TRACE(std::string(c.key) + (c.ctrl ? " with Ctrl" : "") + " focus " +
                         std::to_string(static_cast<int>(focus)));
            const std::optional<TakenKey> first = TakeKey(c.key, c.ctrl, focus, false);
            ASSERT_TRUE(first.has_value());
            EXPECT_EQ(first->command, c.command);
            EXPECT_TRUE(first->acts);
            const std::optional<TakenKey> repeat = TakeKey(c.key, c.ctrl, focus, true);
            ASSERT_TRUE(repeat.has_value()) << "a repeat left to the focused control";
            EXPECT_EQ(repeat->command, c.command);
            EXPECT_FALSE(repeat->acts);
        }
    }
    // Where the focused control keeps a key, its repeats stay there too: the
    // text repeats its letters, a list steps on with a held arrow.
    EXPECT_FALSE(TakeKey("b", false, KeyFocus::SpeedText, true)) << "the text's own keys repeat in the text";
    EXPECT_FALSE(TakeKey("ArrowDown", false, KeyFocus::Choice, true)) << "a list's arrow repeats in the list";
    EXPECT_FALSE(TakeKey("F5", false, KeyFocus::ClockBox, true)) << "the clock box keeps its keys";
}

TEST(Keys, TheCardNamesEachKeyOnceWithTheCaptionsOfTheButtons) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"F5", "スタート"},
        {"B ／ .", "ストップ"},
        {"Page Down", "進む"},
        {"Page Up", "戻る"},
        {"Home", "初期設定"},
        {"G", "グラフ（表示 ／ 非表示）"},
        {"H", "反比例（比例と切りかえ）"},
        {"K", "かくす（数値をカードでかくす ／ 全部見せる）"},
        {"C", "くらべる（速さや向きを変える前のグラフを残す）"},
        {"Y", "予想（めくる前にカードへ書く）"},
        {"S", "共有（今の設定をリンクと QR コードで配る）"},
        {"↓", "カードを1枚めくる（x の小さい順）"},
        {"Ctrl+Q", "終了"},
        {"F11 ／ Esc", "全画面にする ／ 元にもどす"},
        {"Ctrl+＋ ／ Ctrl+－ ／ Ctrl+0", "拡大 ／ 縮小 ／ 100%"},
        {"F1", "このキーの一覧"},
    };
    std::vector<std::pair<std::string, std::string>> card;
    for (const KeyCardLine& line : KeyCard()) card.emplace_back(line.keys, line.action);
    EXPECT_EQ(card, expected);
}

TEST(Keys, TooltipsNameTheCaptionAndItsKeys) {
    EXPECT_EQ(KeyTooltip(Control::StartButton), "スタート（F5）");
    EXPECT_EQ(KeyTooltip(Control::StopButton), "ストップ（B ／ .）");
    EXPECT_EQ(KeyTooltip(Control::ForwardButton), "進む（Page Down）");
    EXPECT_EQ(KeyTooltip(Control::ExitButton), "終了（Ctrl+Q）");
    EXPECT_EQ(KeyTooltip(Control::InverseOption), "反比例（H）");
    EXPECT_EQ(KeyTooltip(Control::GraphBox), "グラフ（G）");
    EXPECT_EQ(KeyTooltip(Control::HideBox), "かくす（K）");
    EXPECT_EQ(KeyTooltip(Control::ShareButton), "共有（S）");
    EXPECT_EQ(KeyTooltip("全画面", ViewCommand::ToggleFullScreen), "全画面（F11）");
    EXPECT_EQ(KeyTooltip(Control::TableBox), std::nullopt);
    EXPECT_EQ(KeyTooltip(Control::EastOption), std::nullopt);
}

TEST(Keys, AButtonKeyThroughTheDispatchDoesNothingWhileItsButtonIsDisabled) {
    RecordingPort s;
    Load(s);
    // After start-up the step buttons are disabled.
    const auto forward = CommandForKey("PageDown", false, KeyFocus::Button);
    ASSERT_EQ(forward, KeyCommand(Control::ForwardButton));
    EXPECT_FALSE(Dispatch(s.lesson, Control::ForwardButton));
    EXPECT_TRUE(s.log.empty());
    s.SetEnabled(Control::ForwardButton, true);
    s.ClearLog();
    EXPECT_TRUE(Dispatch(s.lesson, Control::ForwardButton));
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
    ASSERT_EQ(CommandForKey("g", false, KeyFocus::Other), KeyCommand(Control::GraphBox));
    const Control box = Control::GraphBox;
    EXPECT_TRUE(PressControl(s.lesson, box));
    ASSERT_GE(s.log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(s.log.begin(), s.log.begin() + 4),
              (std::vector<std::string>{"focus GraphBox", "check GraphBox 1", "graph-show 1", "graph-clear"}));
    EXPECT_TRUE(s.GraphShown());
    ASSERT_TRUE(PressControl(s.lesson, box));
    EXPECT_FALSE(s.Ticked(Control::GraphBox));
    EXPECT_FALSE(s.GraphShown());
    s.SetEnabled(Control::GraphBox, false);
    s.ClearLog();
    EXPECT_FALSE(PressControl(s.lesson, box));
    EXPECT_TRUE(s.log.empty());
}

// A key does only what a click could: while its control is hidden it does
// nothing at all, and the box keeps the tick it showed when it went.
TEST(Keys, AKeyOfAHiddenControlDoesNothing) {
    struct Case {
        const char* name;
        Control control;
        std::function<void(RecordingPort&)> setup;
    };
    const Case cases[] = {
        {"くらべる without the graph", Control::CompareBox, [](RecordingPort&) {}},
        {"くらべる in 反比例", Control::CompareBox,
         [](RecordingPort& s) {
             ASSERT_TRUE(s.Click(Control::GraphBox));
             ASSERT_TRUE(s.Click(Control::InverseOption));
         }},
        {"予想 without かくす", Control::PredictBox, [](RecordingPort&) {}},
        {"確かめる without 予想", Control::CheckButton, [](RecordingPort&) {}},
        {"曲線 in 比例", Control::CurveBox, [](RecordingPort&) {}},
        {"ＡＢ間 in 比例", Control::DistanceBox, [](RecordingPort&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        Load(s);
        c.setup(s);
        ASSERT_FALSE(s.Shown(c.control));
        const bool ticked = s.Ticked(c.control);
        s.ClearLog();
        EXPECT_FALSE(PressControl(s.lesson, c.control));
        EXPECT_TRUE(s.log.empty()) << s.log.front();
        EXPECT_EQ(s.Ticked(c.control), ticked);
    }
    // Shown again, the box is as it was, and its key ticks it.
    RecordingPort s;
    Load(s);
    EXPECT_FALSE(PressControl(s.lesson, Control::CompareBox));
    ASSERT_TRUE(s.Click(Control::GraphBox));
    ASSERT_TRUE(s.Shown(Control::CompareBox));
    EXPECT_FALSE(s.Ticked(Control::CompareBox)) << "no one saw it change";
    EXPECT_TRUE(PressControl(s.lesson, Control::CompareBox));
    EXPECT_TRUE(s.Ticked(Control::CompareBox));
}

}  // namespace
}  // namespace hirei
