#include <gtest/gtest.h>

#include <algorithm>

#include "lesson/dispatch.h"
#include "lesson/keys.h"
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

TEST(Nesting, AHeldKeyPressesItsButtonOnceAndItsRepeatsPressNothing) {
    for (KeyCommand command : {KeyCommand::Start, KeyCommand::Stop, KeyCommand::StepForward, KeyCommand::StepBack,
                               KeyCommand::Reset, KeyCommand::Exit, KeyCommand::ZoomIn, KeyCommand::ShowKeyCard}) {
        SCOPED_TRACE(static_cast<int>(command));
        EXPECT_EQ(ButtonPressedBy(command, false), ButtonOf(command));
        EXPECT_EQ(ButtonPressedBy(command, true), std::nullopt);
    }
}

}  // namespace
}  // namespace hirei
