/*
 * Feeds setup texts, keys joined by "&", to a lesson in a fake window and checks the controls that
 * result. The path is the same throughout: a RecordingPort is made, Load puts a lesson in it, and
 * only then does ApplySetupText act on the lesson and return a list of problems, empty when the
 * whole text was taken. The later tests go on from there: they run the train to see that fixed
 * controls stay locked, and press 共有 to turn the controls back into a text, which is fed to a
 * second window. No window is shared between tests.
 */
#include "lesson/lesson_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// One row of the table: the text goes to a newly loaded lesson, and the check then reads the
// window. The check takes the port as const, so it can look but not click.
struct SetupCase {
    const char* text;
    // What the fake window shows once the setup is applied.
    std::function<void(const RecordingPort&)> expect;
    // Rows that leave this out expect the text to be taken whole. A rejected value counts as one
    // problem and must leave the controls at their start, hence the pairing of ExpectStart with 1.
    std::size_t problems = 0;
};

// The controls as the lesson opens them, for the cases that leave them so.
void ExpectStart(const RecordingPort& s) {
    EXPECT_EQ(s.ShownSubject(), Subject::Proportion);
    EXPECT_EQ(s.SelectedDirection(), Direction::East);
    // The list's one-digit speeds carry a leading space, so the text to compare is " 2" and not
    // "2".
    EXPECT_EQ(s.SpeedText(), " 2");
    EXPECT_EQ(s.DistanceText(), "12");
    for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox,
                        Control::CurveBox, Control::HideBox}) {
        EXPECT_FALSE(s.Ticked(box)) << testing::ControlName(box);
    }
    // Walks the controls by number, which relies on Control counting up from 0 without gaps to
    // kControlCount.
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        // The step buttons stay locked until a run or a stop.
        if (control == Control::StopButton || control == Control::ForwardButton || control == Control::BackButton) {
            continue;
        }
        EXPECT_TRUE(s.Enabled(control)) << testing::ControlName(control);
    }
}

TEST(LessonSetup, EachKeySetsItsControlAsAClickWouldAndABadValueLeavesItAsAtStart) {
    const SetupCase cases[] = {
        {"lesson=inverse",
         [](const RecordingPort& s) {
             EXPECT_EQ(s.ShownSubject(), Subject::Inverse);
             EXPECT_TRUE(s.Ticked(Control::InverseOption));
             EXPECT_EQ(s.SpeedList(), (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6"}));
             // Changing the lesson also changes the speed shown: 比例 opens at " 2", 反比例 at " 1".
             EXPECT_EQ(s.SpeedText(), " 1");
         }},
        {"lesson=proportion", ExpectStart},
        {"lesson=both", ExpectStart, 1},
        {"direction=west",
         [](const RecordingPort& s) {
             EXPECT_EQ(s.SelectedDirection(), Direction::West);
             EXPECT_EQ(s.DirectionLabel(), "西へ");
             EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 977)
                 << "the westbound train at its start, right of the stage";
         }},
        {"direction=up", ExpectStart, 1},
        {"speed=10", [](const RecordingPort& s) { EXPECT_EQ(s.SpeedText(), "10"); }},
        {"speed=3", [](const RecordingPort& s) { EXPECT_EQ(s.SpeedText(), " 3") << "the list's item"; }},
        {"speed=1.5", [](const RecordingPort& s) { EXPECT_EQ(s.SpeedText(), "1.5") << "typed"; }},
        {"speed=fast", ExpectStart, 1},
        {"lesson=inverse&speed=6", [](const RecordingPort& s) { EXPECT_EQ(s.SpeedText(), " 6"); }},
        // In 反比例 the speed's sign is the direction's; the direction named
        // has the last word.
        {"lesson=inverse&speed=-4",
         [](const RecordingPort& s) {
             // The text names no direction, so west can come only from the minus sign of -4.
             EXPECT_EQ(s.SelectedDirection(), Direction::West);
             EXPECT_EQ(s.SpeedText(), "-4");
         }},
        {"lesson=inverse&speed=3&direction=west",
         [](const RecordingPort& s) {
             EXPECT_EQ(s.SelectedDirection(), Direction::West);
             // The direction named turns the sign over: 3 with west becomes "-3", and in the next
             // row -3 with east becomes " 3". Neither conflict counts as a problem.
             EXPECT_EQ(s.SpeedText(), "-3");
         }},
        {"lesson=inverse&speed=-3&direction=east",
         [](const RecordingPort& s) {
             EXPECT_EQ(s.SelectedDirection(), Direction::East);
             EXPECT_EQ(s.SpeedText(), " 3");
         }},
        {"lesson=inverse&distance=-18",
         [](const RecordingPort& s) {
             EXPECT_EQ(s.DistanceText(), "-18");
             // Puts Ａ at 500: the minus sign of -18 sends Ｂ to its west, 500 - 400 = 100.
             EXPECT_EQ(s.PointB(), 100) << "Ｂ 400 pixels west of Ａ";
         }},
        {"distance=5", ExpectStart, 1},
        {"show=line,values,table,graph",
         [](const RecordingPort& s) {
             for (Control box : {Control::NumberLineBox, Control::ValuesBox, Control::TableBox, Control::GraphBox}) {
                 EXPECT_TRUE(s.Ticked(box)) << testing::ControlName(box);
             }
             // A box that the list leaves out stays unticked.
             EXPECT_FALSE(s.Ticked(Control::CurveBox));
             EXPECT_TRUE(s.GraphShown());
         }},
        {"lesson=inverse&show=graph,curve",
         [](const RecordingPort& s) {
             EXPECT_TRUE(s.Ticked(Control::CurveBox));
             EXPECT_TRUE(s.GraphShown());
         }},
        {"show=stars", ExpectStart, 1},
        {"hide", [](const RecordingPort& s) { EXPECT_TRUE(s.Ticked(Control::HideBox)); }},
        {"hide=no", ExpectStart, 1},
        {"fix=lesson,speed,distance,direction",
         [](const RecordingPort& s) {
             for (Control c : {Control::ProportionOption, Control::InverseOption, Control::SpeedBox,
                               Control::DistanceBox, Control::EastOption, Control::WestOption}) {
                 EXPECT_FALSE(s.Enabled(c)) << testing::ControlName(c);
             }
             // Fixing the settings must not stop the class from running or resetting the lesson.
             EXPECT_TRUE(s.Enabled(Control::StartButton));
             EXPECT_TRUE(s.Enabled(Control::ResetButton));
         }},
        {"fix=start", ExpectStart, 1},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A window for each row, so that nothing set by one text can make the next row pass.
        RecordingPort s;
        Load(s);
        const std::vector<std::string> problems = ApplySetupText(s.lesson, c.text);
        // Prints the problems themselves when the count differs. As this is no ASSERT, the
        // controls are still checked afterwards.
        EXPECT_EQ(problems.size(), c.problems) << ::testing::PrintToString(problems);
        c.expect(s);
    }
}

// A fixed control stays greyed through runs, steps, resets and its key; the
// others come back after a run as before.
TEST(LessonSetup, FixedControlsStayGreyedThroughRunsResetsAndKeys) {
    RecordingPort s;
    Load(s);
    // The line box is ticked but not fixed, while the graph and hide boxes are fixed unticked. The
    // name "direction" covers two options, as does "lesson".
    ASSERT_TRUE(ApplySetupText(s.lesson, "show=line&fix=direction,graph,hide,lesson").empty());
    // Click returns once the run has ended, so its locks and unlocks are both over. Run, reset and
    // run again gives the unlocking at a run's end two chances to open a fixed control by mistake.
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.Click(Control::ResetButton));
    ASSERT_TRUE(s.Click(Control::StartButton));
    for (Control c : {Control::EastOption, Control::WestOption, Control::GraphBox, Control::HideBox,
                      Control::ProportionOption, Control::InverseOption}) {
        EXPECT_FALSE(s.Enabled(c)) << testing::ControlName(c);
        // The fake refuses a click on a greyed control by returning false, so being locked is
        // tested by trying as well as by the flag.
        EXPECT_FALSE(s.Click(c)) << testing::ControlName(c);
    }
    for (Control c : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::StartButton}) {
        EXPECT_TRUE(s.Enabled(c)) << testing::ControlName(c);
    }
    // Keys reach the lesson through PressControl and not through the window's click, so the lesson
    // itself has to refuse a fixed control here.
    for (Control key : {Control::GraphBox, Control::HideBox, Control::InverseOption}) {
        EXPECT_FALSE(PressControl(s.lesson, key)) << testing::ControlName(key);
    }
    // A refused key must also have had no effect: the box is still unticked and the lesson
    // unchanged.
    EXPECT_FALSE(s.Ticked(Control::GraphBox));
    EXPECT_EQ(s.ShownSubject(), Subject::Proportion);

    RecordingPort inverse;
    Load(inverse);
    // These two are controls that a 反比例 run locks and then opens again at its end, the curve box
    // even while nothing else is ticked, so a fix has to outlast that.
    ASSERT_TRUE(ApplySetupText(inverse.lesson, "lesson=inverse&fix=distance,curve").empty());
    ASSERT_TRUE(inverse.Click(Control::StartButton));
    EXPECT_FALSE(inverse.Enabled(Control::DistanceBox));
    EXPECT_FALSE(inverse.Enabled(Control::CurveBox));
    // Shows that the run did unlock its controls, so the two above are greyed by the fix and not
    // by a run left unfinished.
    EXPECT_TRUE(inverse.Enabled(Control::GraphBox));
}

// 共有 hands out what the controls show, which sets up a fresh lesson alike.
TEST(LessonSetup, ShareShowsTheCurrentSetupWhichOpensTheSameLessonAfresh) {
    RecordingPort s;
    Load(s);
    ASSERT_TRUE(s.Click(Control::InverseOption));
    ASSERT_TRUE(s.PickDistance("-18"));
    ASSERT_TRUE(s.Click(Control::WestOption));
    // Typed after 西へ was clicked, so the box holds 2.5 without a sign while the direction is west.
    s.TypeSpeed("2.5");
    for (Control box : {Control::TableBox, Control::GraphBox, Control::HideBox}) ASSERT_TRUE(s.Click(box));
    // A text with one key leaves the other settings alone: the shared text below still carries the
    // distance, the typed speed and the ticks.
    ASSERT_TRUE(ApplySetupText(s.lesson, "fix=speed").empty());
    ASSERT_TRUE(s.Click(Control::ShareButton));
    const std::string expected = "lesson=inverse&direction=west&speed=2.5&distance=-18&show=table,graph&hide&fix=speed";
    // An ASSERT, because the same text is the input for the second window.
    ASSERT_EQ(s.Shared(), expected);

    RecordingPort fresh;
    Load(fresh);
    EXPECT_TRUE(ApplySetupText(fresh.lesson, expected).empty());
    EXPECT_EQ(fresh.ShownSubject(), Subject::Inverse);
    EXPECT_EQ(fresh.DistanceText(), "-18");
    EXPECT_EQ(fresh.SelectedDirection(), Direction::West);
    // Westbound, 反比例 writes the speed with its sign.
    EXPECT_EQ(fresh.SpeedText(), "-2.5");
    EXPECT_TRUE(fresh.Ticked(Control::TableBox));
    EXPECT_TRUE(fresh.Ticked(Control::GraphBox));
    EXPECT_TRUE(fresh.Ticked(Control::HideBox));
    EXPECT_FALSE(fresh.Ticked(Control::NumberLineBox));
    EXPECT_FALSE(fresh.Enabled(Control::SpeedBox));
    ASSERT_TRUE(fresh.Click(Control::ShareButton));
    // The second text differs from the first just in the speed's sign, -2.5 for 2.5. Both mean the
    // same lesson, since the direction named decides the sign.
    EXPECT_EQ(fresh.Shared(), "lesson=inverse&direction=west&speed=-2.5&distance=-18&show=table,graph&hide&fix=speed");
}

// A speed typed as no number the format takes is handed out as the speed
// the lesson reads in it.
TEST(LessonSetup, ShareWritesATypedSpeedAsTheLessonReadsIt) {
    RecordingPort s;
    Load(s);
    s.TypeSpeed("3km");
    ASSERT_TRUE(s.Click(Control::ShareButton));
    // "3km" is read as 3. With nothing ticked or fixed, the keys show, hide and fix are left out,
    // while the lesson, direction, speed and distance are written even at their starting values.
    EXPECT_EQ(s.Shared(), "lesson=proportion&direction=east&speed=3&distance=12");
    EXPECT_TRUE(s.Enabled(Control::ShareButton));
}

}  // namespace
}  // namespace hirei
