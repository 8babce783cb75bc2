#include <gtest/gtest.h>

#include <algorithm>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// A class hammering 初期設定 at the slowest speed: every click comes while
// the one before waits out its frame, so each would nest inside the last.
TEST(Nesting, AStreamOfClicksNestsNoDeeperThanTheLimitAndEveryClickIsHandled) {
    RecordingPort s;
    Load(s);
    s.TypeSpeed("0.01");
    constexpr int kClicks = 2000;
    int handled = 0;
    int deepest = 0;
    for (int i = 0; i < kClicks; ++i) {
        s.When([] { return true; },
               [&] {
                   deepest = std::max<int>(deepest, s.lesson.state.handlers_running + 1);
                   ASSERT_TRUE(s.Click(Control::ResetButton));
                   ++handled;
               });
    }
    s.PumpEvents();
    EXPECT_EQ(handled, kClicks);
    EXPECT_EQ(deepest, kDeepestNesting);
    EXPECT_EQ(s.lesson.state.handlers_running, 0);
    // Input was held at the limit and let in again at half of it, each time.
    const auto holds = s.Entries("hold-input");
    const auto takes = s.Entries("take-input");
    EXPECT_GT(holds.size(), 1u);
    EXPECT_EQ(holds.size(), takes.size());
    EXPECT_FALSE(s.lesson.state.input_held);
}

// 終了 clicked at the deepest nesting ends the program from there; every
// handler it leaves counts itself out as the end unwinds them, and the
// input is let in again.
TEST(Nesting, AHandlerLeftByTheProgramEndCountsItselfOut) {
    RecordingPort s;
    Load(s);
    s.TypeSpeed("0.01");
    // The outer click and these nest kDeepestNesting - 1 deep.
    for (int i = 2; i < kDeepestNesting; ++i) {
        s.When([] { return true; }, [&] { s.Click(Control::ResetButton); });
    }
    s.When([] { return true; }, [&] { s.Click(Control::ExitButton); });
    EXPECT_THROW(s.Click(Control::ResetButton), testing::ProgramEnded);
    EXPECT_EQ(s.lesson.state.handlers_running, 0);
    EXPECT_FALSE(s.lesson.state.input_held);
    const auto end = std::find(s.log.begin(), s.log.end(), "end");
    ASSERT_NE(end, s.log.end());
    EXPECT_EQ(std::count(s.log.begin(), end, "hold-input"), 1) << "終了 came at the deepest nesting";
    EXPECT_EQ(std::count(end, s.log.end(), "take-input"), 1);
}

}  // namespace
}  // namespace hirei
