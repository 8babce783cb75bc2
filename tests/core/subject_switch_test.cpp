#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// A switch clicked inside the frame of a reset, before the reset has
// returned, comes once the reset is done: the old lesson's reset never draws
// over the new lesson's stage, and the switch is not lost.
TEST(SubjectSwitch, ClickedInsideAResetsFrameItComesWhenTheResetHasReturned) {
    for (const bool back_again : {false, true}) {
        SCOPED_TRACE(back_again ? "both options clicked inside the frame" : "one option clicked inside the frame");
        RecordingPort s;
        Load(s);
        s.SetCheck(Control::NumberLineBox, 1);
        s.SetCheck(Control::TableBox, 1);
        const long reset_frame = s.pumps + 1;
        s.When([&] { return s.pumps == reset_frame; },
               [&] {
                   ASSERT_TRUE(s.Click(Control::InverseOption));
                   if (back_again) {
                       ASSERT_TRUE(s.Click(Control::ProportionOption));
                   }
               });
        ASSERT_TRUE(s.Click(Control::ResetButton));
        if (back_again) {
            EXPECT_EQ(s.ShownSubject(), Subject::Proportion) << "the last choice stands";
            EXPECT_EQ(s.SpeedText(), " 2");
            continue;
        }
        EXPECT_EQ(s.ShownSubject(), Subject::Inverse);
        EXPECT_EQ(s.SpeedText(), " 1");
        EXPECT_EQ(s.PointB(), 900);
        // The last thing drawn is the 反比例 table's head, not the 比例 frame.
        const std::vector<std::string> prints = s.Entries("print ");
        ASSERT_FALSE(prints.empty());
        EXPECT_EQ(prints.back(), "print 930 310 [ 6]");
        ASSERT_TRUE(s.Click(Control::StartButton));
        EXPECT_EQ(s.Entries("print 570 360 [ 12]").size(), 1u) << "a run at 1 records 12 in its column";
    }
}

}  // namespace
}  // namespace hirei
