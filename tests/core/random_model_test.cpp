#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/track.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::ControlName;
using testing::ProgramEnded;
using testing::RecordingPort;

const std::vector<std::string> kListItems{" 1", " 2", " 3", " 4", " 5", "10", "20"};
const std::vector<std::string> kTypedSpeeds{"",    "0",  "-2", "0.5", "40",    "1e999", "1e-9", "&HFFFF", "abc",
                                            "1,5", "２", ".",  "-",   "\t2\n", " 3",    "8",    "100"};

struct Totals {
    long sequences = 0;
    long actions = 0;
    long nested_actions = 0;
    long max_depth = 0;
};

// Random clicks on whatever is enabled at that moment, some of them nested
// inside the pump passes of a running animation, with the promises of the
// program checked after every handler.
class Model {
public:
    explicit Model(unsigned seed) : rng_(seed), seed_(seed) {
        // HIREI_MODEL_LOG=1 keeps the surface's log for a replay's report.
        s_.keep_log = std::getenv("HIREI_MODEL_LOG") != nullptr;
        Load(s_);
    }

    // Plays one sequence; returns false with a report on the first broken promise.
    bool Play(int length, Totals& totals) {
        try {
            for (int i = 0; i < length && ok_; ++i) {
                ScheduleNested(0);
                TopLevelAction();
                ++totals.actions;
                if (ok_) CheckAtRest();
            }
        } catch (const ProgramEnded&) {
            if (s_.calls_after_end != 0) Fail("the surface was used after the program ended");
        }
        totals.nested_actions += nested_;
        totals.max_depth = std::max(totals.max_depth, s_.max_pump_depth);
        return ok_;
    }

    std::string Report() const {
        std::ostringstream out;
        out << "seed " << seed_ << ": " << failure_ << "\nactions:";
        for (const std::string& a : actions_) out << "\n  " << a;
        const std::size_t tail = std::min<std::size_t>(s_.log.size(), 80);
        if (tail > 0) out << "\nlast calls on the surface:";
        for (std::size_t i = s_.log.size() - tail; i < s_.log.size(); ++i) out << "\n  " << s_.log[i];
        return out.str();
    }

private:
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void Fail(const std::string& what) {
        if (ok_) failure_ = what;
        ok_ = false;
    }

    // Clicks one enabled control, or picks or types a speed.
    void RandomAction(bool nested) {
        const int choice = Roll(100);
        std::string what;
        if (choice < 6) {
            const std::string item = kListItems[Roll(static_cast<int>(kListItems.size()))];
            what = "pick [" + item + "]";
            Note(what, nested);
            s_.PickSpeed(item);
        } else if (choice < 12) {
            const std::string typed = kTypedSpeeds[Roll(static_cast<int>(kTypedSpeeds.size()))];
            Note("type [" + typed + "]", nested);
            s_.TypeSpeed(typed);
            return;
        } else {
            static const Control kClickable[] = {
                Control::ResetButton, Control::StartButton,   Control::StartButton,   Control::StopButton,
                Control::StopButton,  Control::ForwardButton, Control::ForwardButton, Control::BackButton,
                Control::BackButton,  Control::EastOption,    Control::WestOption,    Control::NumberLineBox,
                Control::TableBox,    Control::ValuesBox,     Control::GraphBox,      Control::ExitButton};
            const Control c = kClickable[Roll(std::size(kClickable))];
            // Exit now and then, so that ending is tried at every depth.
            if (c == Control::ExitButton && Roll(8) != 0) return;
            if (!s_.Enabled(c)) return;
            // Clicking the option already selected raises nothing.
            if ((c == Control::EastOption || c == Control::WestOption) &&
                (c == Control::EastOption) == (s_.SelectedDirection() == Direction::East)) {
                return;
            }
            Note(std::string("click ") + ControlName(c), nested);
            s_.Click(c);
        }
        CheckClock();
    }

    void TopLevelAction() {
        const bool plain =
            !s_.Ticked(Control::NumberLineBox) && !s_.Ticked(Control::TableBox) && !s_.Ticked(Control::GraphBox);
        const std::size_t before = actions_.size();
        const long nested_before = nested_;
        RandomAction(false);
        if (actions_.size() == before) return;
        // A handler that ends by drawing the beam, with nothing nested in
        // it, leaves the beam lit where the train stands; a plain run
        // leaves it off.
        const std::string& done = actions_[before];
        const bool draws_last = done == "click ResetButton" || done == "click ForwardButton" ||
                                done == "click BackButton" || done.rfind("pick", 0) == 0 ||
                                done == "click EastOption" || done == "click WestOption" ||
                                (done == "click StartButton" && !plain);
        // A run or a step with nothing nested in it leaves Minutes at the
        // minute of train x.
        minutes_check_ = nested_ == nested_before &&
                         (done == "click StartButton" || done == "click ForwardButton" || done == "click BackButton");
        if (nested_ == nested_before) CheckSwitches(done, plain);
        if (done == "click StartButton" && plain) {
            beam_check_ = false;
        } else if (draws_last) {
            beam_check_ = nested_ == nested_before;
        }
    }

    // The enabled states and the focus that a handler leaves, when nothing
    // was nested inside it.
    void CheckSwitches(const std::string& done, bool plain) {
        auto expect = [&](Control c, bool enabled) {
            if (s_.Enabled(c) != enabled) {
                Fail(done + " left " + ControlName(c) + (enabled ? " disabled" : " enabled"));
            }
        };
        const bool reset = done == "click ResetButton" || done.rfind("pick", 0) == 0 || done == "click EastOption" ||
                           done == "click WestOption";
        if (reset) {
            for (Control c : {Control::StopButton, Control::ForwardButton, Control::BackButton}) expect(c, false);
        } else if (done == "click StopButton") {
            expect(Control::ForwardButton, true);
            expect(Control::BackButton, true);
        } else if (done == "click ForwardButton" || done == "click BackButton") {
            const bool forward = done == "click ForwardButton";
            expect(forward ? Control::ForwardButton : Control::BackButton, true);
            if (s_.Focus() != (forward ? Control::BackButton : Control::ForwardButton))
                Fail(done + " left the focus astray");
        } else if (done == "click StartButton") {
            expect(Control::ForwardButton, false);
            expect(Control::BackButton, false);
            if (!plain) expect(Control::StopButton, true);
            if (s_.Focus() != Control::StartButton) Fail("the run did not give the start button the focus");
        }
    }

    // Clicks due inside the pump passes of whatever runs next, some of which
    // schedule clicks of their own one level deeper.
    void ScheduleNested(int depth) {
        const int count = Roll(depth == 0 ? 4 : 2);
        for (int i = 0; i < count; ++i) {
            const long at = s_.pumps + 1 + Roll(depth == 0 ? 3000 : 300);
            s_.AtPump(at, [this, depth] {
                ++nested_;
                if (depth < 2 && Roll(3) == 0) ScheduleNested(depth + 1);
                RandomAction(true);
            });
        }
    }

    void Note(const std::string& what, bool nested) {
        actions_.push_back((nested ? "  nested at pump " + std::to_string(s_.pumps) + ": " : "") + what);
    }

    void CheckClock() {
        const std::string& clock = s_.ClockText();
        if (!clock.empty() && clock != NumberText(s_.lesson.state.minutes)) {
            Fail("clock [" + clock + "] is neither empty nor the minutes " + std::to_string(s_.lesson.state.minutes));
        }
    }

    // Nothing animates: the promises that hold between handlers.
    void CheckAtRest() {
        CheckClock();
        for (Control c :
             {Control::ResetButton, Control::StartButton, Control::EastOption, Control::WestOption,
              Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox, Control::ExitButton}) {
            if (!s_.Enabled(c)) Fail(std::string(ControlName(c)) + " left disabled at rest");
        }
        CheckGraph();
        const LessonState& st = s_.lesson.state;
        if (minutes_check_ && st.minutes != MinuteOf(st.train_x, s_.SelectedDirection())) {
            Fail("Minutes " + std::to_string(st.minutes) + " is not the minute of train x " +
                 std::to_string(st.train_x) +
                 (s_.SelectedDirection() == Direction::East ? " eastbound" : " westbound"));
        }
        const Picture active = TrainOf(s_.SelectedDirection());
        if (s_.PictureLeft(active) < -32768 || s_.PictureLeft(active) > 32767) Fail("picture off the 16-bit range");
        if (beam_check_ && !s_.BeamLitAtTrain()) Fail("the beam is not lit where the train stands");
        if (st.forward_steps_moving != 0 || st.back_steps_moving != 0) Fail("a step is counted as moving at rest");
    }

    // Whatever speeds were typed meanwhile, every point drawn since the pane
    // was last cleared lies on the plane's grid.
    void CheckGraph() {
        if (!s_.GraphShown()) return;
        for (const std::string& e : s_.GraphDrawing()) {
            float x = 0;
            float y = 0;
            if (std::sscanf(e.c_str(), "graph-dot %f %f", &x, &y) != 2) continue;
            if (!(x >= 27.99f && x <= 364.01f && y >= 111.99f && y <= 448.01f)) Fail("a point off the plane: " + e);
        }
    }

    RecordingPort s_;
    std::mt19937 rng_;
    unsigned seed_;
    bool ok_ = true;
    std::string failure_;
    std::vector<std::string> actions_;
    long nested_ = 0;
    bool minutes_check_ = false;
    bool beam_check_ = true;
};

int SequenceCount() {
    const char* text = std::getenv("HIREI_MODEL_SEQUENCES");
    return text ? std::atoi(text) : 5000;
}

TEST(RandomModel, EveryClickSequenceKeepsThePromises) {
    Totals totals;
    const int sequences = SequenceCount();
    // HIREI_MODEL_SEED=N replays the one sequence of that seed.
    const char* only = std::getenv("HIREI_MODEL_SEED");
    for (int i = 0; i < (only ? 1 : sequences); ++i) {
        const unsigned seed = only ? static_cast<unsigned>(std::atol(only)) : 1000u + static_cast<unsigned>(i);
        Model model(seed);
        std::mt19937 lengths(seed);
        const int length = 1 + static_cast<int>(lengths() % 60);
        ++totals.sequences;
        if (!model.Play(length, totals)) {
            ADD_FAILURE() << model.Report();
            break;
        }
    }
    std::cout << "model: " << totals.sequences << " sequences, " << totals.actions << " top-level actions, "
              << totals.nested_actions << " nested actions, pump depth " << totals.max_depth << "\n";
    EXPECT_GE(totals.max_depth, 3) << "handlers should have nested two levels deep";
}

}  // namespace
}  // namespace hirei
