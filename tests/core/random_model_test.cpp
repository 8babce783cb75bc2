#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/number_conversions.h"
#include "motion/train_position.h"
#include "support/loaded_surface.h"

namespace hirei {
namespace {

using testing::ControlName;
using testing::ProgramEnded;
using testing::RecordingSurface;

const std::vector<std::string> kListItems{" 1", " 2", " 3", " 4", " 5", "10", "20"};
const std::vector<std::string> kTypedSpeeds{"", "0", "-2", "0.5", "40", "1e999", "1e-9", "&HFFFF",
                                            "abc", "1,5", "２", ".", "-", "\t2\n", " 3", "8", "100"};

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
                Control::Command1, Control::Command2, Control::Command2, Control::Command3, Control::Command3,
                Control::Command4, Control::Command4, Control::Command5, Control::Command5, Control::Option1_0,
                Control::Option1_1, Control::Check1_0, Control::Check1_1, Control::Check2, Control::Command6};
            const Control c = kClickable[Roll(std::size(kClickable))];
            // Exit now and then, so that ending is tried at every depth.
            if (c == Control::Command6 && Roll(8) != 0) return;
            if (!s_.Enabled(c)) return;
            // Clicking the option already selected raises nothing.
            if ((c == Control::Option1_0 || c == Control::Option1_1) &&
                (c == Control::Option1_0) == s_.EastSelected()) {
                return;
            }
            Note(std::string("click ") + ControlName(c), nested);
            s_.Click(c);
        }
        CheckClock();
    }

    void TopLevelAction() {
        const bool plain = !s_.Ticked(Control::Check1_0) && !s_.Ticked(Control::Check1_1);
        const std::size_t before = actions_.size();
        const long nested_before = nested_;
        RandomAction(false);
        if (actions_.size() == before) return;
        // A handler that ends by drawing the beam, with nothing nested in
        // it, leaves the beam lit where the train stands; a plain run
        // leaves it off.
        const std::string& done = actions_[before];
        const bool draws_last = done == "click Command1" || done == "click Command4" ||
                                done == "click Command5" || done.rfind("pick", 0) == 0 ||
                                done.rfind("click Option", 0) == 0 || (done == "click Command2" && !plain);
        // A run or a step with nothing nested in it leaves Minutes at the
        // minute of TrainX.
        minutes_check_ = nested_ == nested_before &&
                         (done == "click Command2" || done == "click Command4" || done == "click Command5");
        if (nested_ == nested_before) CheckSwitches(done, plain);
        if (done == "click Command2" && plain) {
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
        const bool reset = done == "click Command1" || done.rfind("pick", 0) == 0 ||
                           done.rfind("click Option", 0) == 0;
        if (reset) {
            for (Control c : {Control::Command3, Control::Command4, Control::Command5}) expect(c, false);
        } else if (done == "click Command3") {
            expect(Control::Command4, true);
            expect(Control::Command5, true);
        } else if (done == "click Command4" || done == "click Command5") {
            const bool forward = done == "click Command4";
            expect(forward ? Control::Command4 : Control::Command5, true);
            if (s_.Focus() != (forward ? Control::Command5 : Control::Command4)) Fail(done + " left the focus astray");
        } else if (done == "click Command2") {
            expect(Control::Command4, false);
            expect(Control::Command5, false);
            if (!plain) expect(Control::Command3, true);
            if (s_.Focus() != Control::Command2) Fail("the run did not give the start button the focus");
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
        const std::string& clock = s_.Text1();
        if (!clock.empty() && clock != NumberText(s_.State().Minutes)) {
            Fail("clock [" + clock + "] is neither empty nor the minutes " + std::to_string(s_.State().Minutes));
        }
    }

    // Nothing animates: the promises that hold between handlers.
    void CheckAtRest() {
        CheckClock();
        for (Control c : {Control::Command1, Control::Command2, Control::Option1_0, Control::Option1_1,
                          Control::Check1_0, Control::Check1_1, Control::Check2, Control::Command6}) {
            if (!s_.Enabled(c)) Fail(std::string(ControlName(c)) + " left disabled at rest");
        }
        const RunState& st = s_.State();
        if (minutes_check_ && st.Minutes != MinuteOf(st.TrainX, s_.EastSelected())) {
            Fail("Minutes " + std::to_string(st.Minutes) + " is not the minute of TrainX " +
                 std::to_string(st.TrainX) + (s_.EastSelected() ? " eastbound" : " westbound"));
        }
        const Picture active = s_.EastSelected() ? Picture::Image3 : Picture::Image4;
        if (s_.PictureLeft(active) < -32768 || s_.PictureLeft(active) > 32767) Fail("picture off the 16-bit range");
        if (beam_check_ && !s_.BeamLitAtTrain()) Fail("the beam is not lit where the train stands");
        if (st.ForwardStepsMoving != 0 || st.BackStepsMoving != 0) Fail("a step is counted as moving at rest");
    }

    RecordingSurface s_;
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
