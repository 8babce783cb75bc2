#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "lesson/dispatch.h"
#include "lesson/keys.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::ControlName;
using testing::ProgramEnded;
using testing::RecordingPort;

const std::vector<std::string> kProportionItems{" 1", " 2", " 3", " 4", " 5", "10", "20"};
const std::vector<std::string> kInverseItems{" 1", " 2", " 3", " 4", " 5", " 6"};
const std::vector<std::string> kDistanceItems{" 6", "12", "18", "24", "-6", "-12", "-18", "-24"};

// Texts typed into the speed box, with the speed each reads as where the
// model relies on it: blanks, tabs and line feeds dropped, the longest
// leading number, no number as 0.
struct Typed {
    const char* text;
    std::optional<double> speed;
};
// clang-format off
const Typed kTypedSpeeds[] = {
    {"", 0},        {"0", 0},     {"-2", -2},     {"0.5", 0.5},  {"40", 40},   {"1e999", 1.7976931348623157e308},
    {"1e-9", 1e-9}, {"abc", 0},   {"1,5", 1},     {"２", 0},        {"&HFFFF", 65535},
    {".", 0},       {"-", 0},     {"\t2\n", 2},   {" 3", 3},     {"8", 8},     {"100", 100},
    {"-0.5", -0.5},
};
// clang-format on

// Every key of the lessons that acts on them, as a front-end names it.
struct Key {
    const char* name;
    bool ctrl;
};
const Key kKeys[] = {{"F5", false},     {"b", false},         {".", false}, {"PageDown", false},
                     {"PageUp", false}, {"Home", false},      {"g", false}, {"h", false},
                     {"k", false},      {"ArrowDown", false}, {"q", true}};

// What each lesson's run locks besides the step buttons: all of them share
// the start button's state, locked for as long as a run moves.
const std::vector<Control> kProportionRunLocks{Control::ResetButton,   Control::EastOption, Control::WestOption,
                                               Control::NumberLineBox, Control::TableBox,   Control::ValuesBox,
                                               Control::GraphBox};
const std::vector<Control> kInverseRunLocks{Control::ResetButton,   Control::EastOption,  Control::WestOption,
                                            Control::NumberLineBox, Control::TableBox,    Control::ValuesBox,
                                            Control::GraphBox,      Control::DistanceBox, Control::CurveBox};

// What stays open between handlers, whatever was done.
const std::vector<Control> kOpenAtRest{Control::ResetButton,   Control::StartButton, Control::ExitButton,
                                       Control::EastOption,    Control::WestOption,  Control::NumberLineBox,
                                       Control::TableBox,      Control::ValuesBox,   Control::SpeedBox,
                                       Control::ClockBox,      Control::GraphBox,    Control::ProportionOption,
                                       Control::InverseOption, Control::DistanceBox, Control::HideBox};

// The plane's grid on the pane: origin (196, 280), 28 pixels a step, six
// steps each way.
constexpr float kOriginX = 196;
constexpr float kCell = 28;

Picture TrainGoing(Direction d) { return d == Direction::East ? Picture::EastTrain : Picture::WestTrain; }
Direction Other(Direction d) { return d == Direction::East ? Direction::West : Direction::East; }

struct Totals {
    long sequences = 0;
    long actions = 0;
    long nested_actions = 0;
    long max_depth = 0;
    std::set<std::string> covered;
};

// One user action: the control it pressed, if it pressed one and got
// through, and its words for the report.
struct Action {
    std::string words;
    std::optional<Control> pressed;
};

// Random clicks, picks, typing, presses on the drawing and keys on whatever
// is open at that moment in either lesson, some of them nested inside the
// pump passes of a running animation, with the promises of the program
// checked after every handler and inside the waits.
class Model {
public:
    explicit Model(unsigned seed) : rng_(seed), seed_(seed) {
        // HIREI_MODEL_LOG=1 keeps the surface's log for a replay's report.
        s_.keep_log = std::getenv("HIREI_MODEL_LOG") != nullptr;
        Load(s_);
        lit_ = Picture::EastTrain;
    }

    // Plays one sequence; returns false with a report on the first broken promise.
    bool Play(int length, Totals& totals) {
        try {
            for (int i = 0; i < length && ok_; ++i) {
                ScheduleNested(0);
                const long nested_before = nested_;
                s_.max_pump_depth = 0;
                const float lefts_before[2] = {s_.PictureLeft(Picture::EastTrain), s_.PictureLeft(Picture::WestTrain)};
                const Action done = RandomAction(false);
                ++totals.actions;
                if (!ok_) break;
                const long fired = nested_ - nested_before;
                if (s_.max_pump_depth > 1 + fired) {
                    Fail("the pumps nested " + std::to_string(s_.max_pump_depth) + " deep for " +
                         std::to_string(fired) + " nested actions");
                }
                AfterTopLevel(done, fired == 0, lefts_before);
                CheckAtRest();
            }
        } catch (const ProgramEnded&) {
            if (s_.calls_after_end != 0) Fail("the surface was used after the program ended");
        }
        totals.covered.insert(covered_.begin(), covered_.end());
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
    // The engine's numbers are the same in every library; a distribution's
    // are not, and the model plays the same sequences in the window's build
    // as in the page's.
    int Roll(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    template <typename T>
    const T& Any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
    }

    bool Inverse() const { return s_.ShownSubject() == Subject::Inverse; }

    void Fail(const std::string& what) {
        if (ok_) failure_ = what;
        ok_ = false;
    }

    void Note(const std::string& what, bool nested) {
        actions_.push_back((nested ? "  nested at pump " + std::to_string(s_.pumps) + ": " : "") + what);
    }

    // Does one thing a user can do: the control it pressed, if any.
    Action RandomAction(bool nested) {
        const std::string lesson = Inverse() ? "反比例 " : "比例 ";
        Action action;
        try {
            action = Act(nested);
        } catch (const ProgramEnded&) {
            covered_.insert(lesson + ending_);
            throw;
        }
        if (!action.words.empty()) covered_.insert(lesson + action.words);
        CheckAlways();
        return action;
    }

    Action Act(bool nested) {
        const int choice = Roll(100);
        if (choice < 6) {
            const std::string item = Any(Inverse() ? kInverseItems : kProportionItems);
            Note("pick [" + item + "]", nested);
            const bool picked = Press(Control::SpeedBox, nested, [&] { return s_.PickSpeed(item); });
            return {"pick", picked ? std::optional(Control::SpeedBox) : std::nullopt};
        }
        if (choice < 12) {
            const Typed& typed = kTypedSpeeds[Roll(std::size(kTypedSpeeds))];
            Note(std::string("type [") + typed.text + "]", nested);
            mixed_ = true;
            s_.TypeSpeed(typed.text);
            return {"type", std::nullopt};
        }
        if (choice < 16) {
            if (!Inverse()) return {};
            const std::string item = Any(kDistanceItems);
            Note("pick-distance [" + item + "]", nested);
            const bool picked = Press(Control::DistanceBox, nested, [&] { return s_.PickDistance(item); });
            return {"pick-distance", picked ? std::optional(Control::DistanceBox) : std::nullopt};
        }
        if (choice < 22) return PressOnTheDrawing(nested);
        if (choice < 36) return PressAKey(nested);
        return ClickAControl(nested);
    }

    Action ClickAControl(bool nested) {
        static const std::vector<Control> kClickable = {
            Control::ResetButton, Control::StartButton,   Control::StartButton,      Control::StopButton,
            Control::StopButton,  Control::ForwardButton, Control::ForwardButton,    Control::BackButton,
            Control::BackButton,  Control::EastOption,    Control::WestOption,       Control::NumberLineBox,
            Control::TableBox,    Control::ValuesBox,     Control::GraphBox,         Control::HideBox,
            Control::HideBox,     Control::CurveBox,      Control::ProportionOption, Control::InverseOption,
            Control::ClockBox,    Control::SpeedBox,      Control::ExitButton};
        const Control c = Any(kClickable);
        // Exit now and then, so that ending is tried at every depth.
        if (c == Control::ExitButton && Roll(8) != 0) return {};
        // The curve box shows only in 反比例.
        if (c == Control::CurveBox && !Inverse()) return {};
        if (!s_.Enabled(c)) return {};
        // Clicking the option already selected raises nothing.
        if ((c == Control::EastOption || c == Control::WestOption) &&
            (c == Control::EastOption) == (s_.SelectedDirection() == Direction::East)) {
            return {};
        }
        if ((c == Control::ProportionOption || c == Control::InverseOption) &&
            (c == Control::InverseOption) == Inverse()) {
            return {};
        }
        const std::string words = std::string("click ") + ControlName(c);
        Note(words, nested);
        ending_ = words;
        // A click into the speed box's text or the clock box runs nothing.
        if (c == Control::SpeedBox || c == Control::ClockBox) {
            s_.Click(c);
            return {words, std::nullopt};
        }
        Press(c, nested, [&] { return s_.Click(c); });
        return {words, c};
    }

    // A press on a card, most often, or anywhere on the stage.
    Action PressOnTheDrawing(bool nested) {
        const auto cards = s_.Board().WholeCards();
        float x = static_cast<float>(Roll(1000));
        float y = static_cast<float>(Roll(509));
        const bool on_a_card = !cards.empty() && Roll(4) != 0;
        if (on_a_card) {
            const auto& card = cards[static_cast<std::size_t>(Roll(static_cast<int>(cards.size())))];
            x = static_cast<float>(card.left + Roll(card.width));
            y = static_cast<float>(card.top + Roll(card.height));
        }
        Note("press " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)), nested);
        const bool lifted = s_.ClickStage(x, y);
        // Inside a reset's frame the board still shows what the reset is
        // about to erase, such as the cards of the lesson just left.
        if (on_a_card && !lifted && fresh_under_way_ == 0) Fail("a press on a card showing lifted nothing");
        return {on_a_card ? "press on a card" : "press", std::nullopt};
    }

    // A key with the focus on a button, now and then held down.
    Action PressAKey(bool nested) {
        const Key& key = kKeys[Roll(std::size(kKeys))];
        if (key.ctrl && Roll(8) != 0) return {};
        const bool repeat = Roll(5) == 0;
        const std::string words = std::string("key ") + (key.ctrl ? "Ctrl+" : "") + key.name;
        Note(words + (repeat ? " (held)" : ""), nested);
        const auto taken = TakeKey(key.name, key.ctrl, KeyFocus::Button, repeat);
        if (!taken) {
            Fail(words + " was not taken");
            return {};
        }
        if (!taken->acts) return {words + " held", std::nullopt};
        if (std::holds_alternative<BoardCommand>(taken->command)) {
            LiftNextCard(s_.lesson);
            return {words, std::nullopt};
        }
        const Control control = std::get<Control>(taken->command);
        // The lessons' key chooses the other lesson.
        const Control pressed = control == Control::InverseOption && Inverse() ? Control::ProportionOption : control;
        ending_ = words;
        const bool acted = Press(pressed, nested, [&] { return PressControl(s_.lesson, control); });
        return {words, acted ? std::optional(pressed) : std::nullopt};
    }

    // Clicks due inside the pump passes of whatever runs next, some of which
    // schedule clicks of their own one level deeper.
    void ScheduleNested(int depth) {
        const int count = Roll(depth == 0 ? 4 : 2);
        for (int i = 0; i < count; ++i) {
            const long at = s_.pumps + 1 + Roll(depth == 0 ? 3000 : 300);
            s_.AtPump(at, [this, depth] {
                ++nested_;
                CheckAlways();
                if (depth < 2 && Roll(3) == 0) ScheduleNested(depth + 1);
                RandomAction(true);
            });
        }
    }

    std::optional<double> SpeedRead() const {
        static const std::regex kPlainNumber(" ?-?[0-9]+(\\.[0-9]+)?");
        const std::string text = s_.SpeedText();
        if (std::regex_match(text, kPlainNumber)) return std::atof(text.c_str());
        for (const Typed& typed : kTypedSpeeds) {
            if (text == typed.text) return typed.speed;
        }
        return std::nullopt;
    }

    // The train a handler moves: the selected direction's. In 反比例 a speed
    // of the other sign chooses the other direction before the train moves.
    std::optional<Picture> Travelling() const { return TrainGoing(s_.SelectedDirection()); }

    // Whether the speed's sign chooses the other direction than the one
    // selected, as 反比例's rule has it.
    bool TurnsRound() const {
        const std::optional<double> x = SpeedRead();
        if (!Inverse() || !x || *x == 0) return false;
        return (*x > 0) != (s_.SelectedDirection() == Direction::East);
    }

    // Presses control c through press, counting the scenes set afresh
    // under way.
    template <typename Pressed>
    bool Press(Control c, bool nested, const Pressed& press) {
        const bool open = s_.Enabled(c);
        const bool fresh = FreshScene(c) && open;
        // 反比例's start at a speed of 0, and its start or step at a speed of
        // the other sign, set the scene afresh too.
        const std::optional<double> speed = SpeedRead();
        const bool moves =
            open && (c == Control::StartButton || c == Control::ForwardButton || c == Control::BackButton);
        const bool resets =
            fresh || (moves && Inverse() && (TurnsRound() || (c == Control::StartButton && (!speed || *speed == 0))));
        Pressing(c, nested);
        struct Under {
            int& count;
            bool on;
            Under(int& count, bool on) : count(count), on(on) { count += on; }
            ~Under() { count -= on; }
        };
        const bool inside_a_reset = resets_under_way_ > 0;
        const Direction before = s_.SelectedDirection();
        const Under fresh_one(fresh_under_way_, fresh);
        const Under reset_one(resets_under_way_, resets);
        const Under moving_one(moving_under_way_, moves);
        // 反比例's step at a speed of the other sign turns the train round to
        // its start instead.
        if (!nested && moves) turns_round_ = TurnsRound();
        const bool pressed = press();
        // A direction chosen inside the frame of another reset, by its
        // option or in 反比例 by a speed of the other sign, leaves that reset
        // to park both trains once the frame is over, the beam it drew still
        // lit: from then on the model leaves the trains and stray beams
        // alone.
        if (inside_a_reset && s_.SelectedDirection() != before) strays_ = true;
        return pressed;
    }

    // 比例 forgets what the class has seen when its scene is set afresh or
    // a run starts: its graph starts again.
    void Pressing(Control c, bool nested) {
        if (Inverse() || !s_.Enabled(c)) return;
        // A lesson is not switched in the middle of a handler.
        const bool switches = c == Control::ProportionOption || c == Control::InverseOption;
        if (c == Control::StartButton || (FreshScene(c) && !(switches && nested))) {
            told_.clear();
            seen_dots_.clear();
            mixed_ = false;
        }
        // A direction chosen inside a step lets the step end with the marks
        // of the direction it began with.
        if (nested && (c == Control::EastOption || c == Control::WestOption)) mixed_ = true;
    }

    // Whether a control's handler sets the scene afresh.
    static bool FreshScene(Control c) {
        return c == Control::ResetButton || c == Control::SpeedBox || c == Control::EastOption ||
               c == Control::WestOption || c == Control::DistanceBox || c == Control::ProportionOption ||
               c == Control::InverseOption;
    }

    // The state that a top-level action leaves when nothing was nested in it.
    void AfterTopLevel(const Action& done, bool alone, const float (&lefts_before)[2]) {
        if (!done.pressed) return;
        const Control c = *done.pressed;
        if (!alone) {
            // What nested actions did to the beam is not followed.
            if (c != Control::StopButton && c != Control::ExitButton) lit_.reset();
            return;
        }
        auto expect = [&](Control control, bool enabled) {
            if (s_.Enabled(control) != enabled) {
                Fail(std::string(ControlName(c)) + " left " + ControlName(control) + (enabled ? " locked" : " open"));
            }
        };
        const bool step = c == Control::ForwardButton || c == Control::BackButton;
        const bool fresh_scene = FreshScene(c) || (step && turns_round_);
        if (fresh_scene) {
            for (Control locked : {Control::StopButton, Control::ForwardButton, Control::BackButton}) {
                expect(locked, false);
            }
            lit_ = Travelling();
        } else if (c == Control::StopButton) {
            expect(Control::ForwardButton, true);
            expect(Control::BackButton, true);
        } else if (step) {
            expect(c, true);
            const Control other = c == Control::ForwardButton ? Control::BackButton : Control::ForwardButton;
            if (s_.Focus() != other) Fail(std::string(ControlName(c)) + " left the focus astray");
            const Picture train = *Travelling();
            // A step that finds no minute to go to leaves the clock as the
            // last motion set it, at the speed of that motion.
            if (s_.PictureLeft(train) != lefts_before[static_cast<int>(train)]) {
                lit_ = train;
                CheckClockAgainstPlace();
            }
        } else if (c == Control::StartButton) {
            StartDone();
        }
    }

    void StartDone() {
        const bool inverse = Inverse();
        const std::optional<double> speed = SpeedRead();
        const bool board =
            s_.Ticked(Control::NumberLineBox) || s_.Ticked(Control::TableBox) || s_.Ticked(Control::GraphBox);
        auto expect = [&](Control control, bool enabled) {
            if (s_.Enabled(control) != enabled) {
                Fail(std::string("the run left ") + ControlName(control) + (enabled ? " locked" : " open"));
            }
        };
        if (inverse && !speed) {
            lit_.reset();
            return;
        }
        const bool stands = inverse && *speed == 0;
        expect(Control::ForwardButton, false);
        expect(Control::BackButton, false);
        if (stands) {
            expect(Control::StopButton, false);
        } else {
            if (inverse || board) expect(Control::StopButton, true);
            if (s_.Focus() != Control::StartButton) Fail("the run did not give the start button the focus");
        }
        // A plain 比例 run leaves the beam off, past the window's edge.
        if (!inverse && !board) {
            lit_.reset();
        } else {
            lit_ = Travelling();
        }
        CheckClockAgainstPlace();
    }

    // After a run or a step, the clock shows the whole minutes at the
    // train's place: 比例's a minute each 100 pixels from Ａ at 500, 反比例's
    // y = d / x at Ｂ, 400 pixels from Ａ; 反比例's stops at Ｂ on its time.
    void CheckClockAgainstPlace() {
        const std::string& clock = s_.ClockText();
        if (clock.empty()) return;
        const std::optional<Picture> train = Travelling();
        if (!train) return;
        const bool east = *train == Picture::EastTrain;
        const double left = s_.PictureLeft(*train);
        const double front = east ? left + 123 : left;
        double minutes = 0;
        if (Inverse()) {
            const std::optional<double> x = SpeedRead();
            if (!x || *x == 0) return;
            const double d = std::atof(s_.DistanceText().c_str());
            const double b = d < 0 ? 100 : 900;
            if (east ? front >= b : front <= b) return;
            minutes = std::floor((front - 500) * std::fabs(d) / (*x * 400));
        } else {
            minutes = std::floor((east ? front - 500 : 500 - front) / 100);
        }
        if (!(std::fabs(minutes) < 1e15)) return;
        const std::string expected =
            (minutes < 0 ? "-" : " ") + std::to_string(static_cast<long long>(std::fabs(minutes)));
        if (clock != expected) {
            Fail("clock [" + clock + "] where the train's place reads [" + expected + "]: left " +
                 std::to_string(left) + " speed [" + s_.SpeedText() + "] d [" + s_.DistanceText() + "]");
        }
    }

    // Promises that hold at every moment a user can act: between handlers
    // and inside their waits.
    void CheckAlways() {
        // 反比例's clock stops at Ｂ on the run's time as the table writes it,
        // or on the card's sign while a card covers that time; it may still
        // show it inside the frame of a switch to 比例.
        static const std::regex kWholeMinutes("[ -][0-9]+");
        static const std::regex kTimeAtB(" ?-?[0-9]*\\.?[0-9]+(E[-+][0-9]+)?(/[0-9]+)?|？");
        const std::string& clock = s_.ClockText();
        if (!clock.empty() && !std::regex_match(clock, kWholeMinutes) &&
            !((Inverse() || resets_under_way_ > 0) && std::regex_match(clock, kTimeAtB))) {
            Fail("clock [" + clock + "] is neither empty nor whole minutes");
        }
        if (!s_.Board().Leaks().empty()) Fail("a value printed on its own card: " + s_.Board().Leaks().front());
        // A value printed was shown, even if a neighbour's card then covered
        // it again, as a long value's can.
        const auto& printed = s_.Board().Written();
        for (; prints_read_ < printed.size(); ++prints_read_) {
            const auto& t = printed[prints_read_];
            if (const auto x = GraphXOf(static_cast<int>(std::floor(t.x)), static_cast<int>(t.y))) told_.insert(*x);
        }
        CheckGraph();
        // The start button and the rest of the run's locks go together; 反比例
        // also locks its curve box while かくす is ticked, once a reset's
        // frame is over.
        const bool running = !s_.Enabled(Control::StartButton);
        for (Control c : Inverse() ? kInverseRunLocks : kProportionRunLocks) {
            if (c == Control::CurveBox && !running && resets_under_way_ > 0) continue;
            const bool locked = running || (c == Control::CurveBox && s_.Ticked(Control::HideBox));
            if (s_.Enabled(c) == locked) {
                Fail(std::string(ControlName(c)) + (locked ? " open while a run moves" : " locked with start open"));
            }
        }
        // The lessons' options are locked while a run or a step is under way.
        for (Control option : {Control::ProportionOption, Control::InverseOption}) {
            if (s_.Enabled(option) == (moving_under_way_ > 0)) {
                Fail(std::string(ControlName(option)) +
                     (moving_under_way_ > 0 ? " open while the train moves" : " locked while nothing moves"));
            }
        }
        // A lesson chosen in the middle of a handler comes once it returns.
        if (Inverse() != inverse_seen_) {
            inverse_seen_ = Inverse();
            told_.clear();
            seen_dots_.clear();
            mixed_ = false;
        }
    }

    // Nothing animates: the promises that hold between handlers.
    void CheckAtRest() {
        for (Control c : kOpenAtRest) {
            if (!s_.Enabled(c)) Fail(std::string(ControlName(c)) + " left locked at rest");
        }
        if (Inverse() && s_.Enabled(Control::CurveBox) == s_.Ticked(Control::HideBox)) {
            Fail(std::string("the curve box ") + (s_.Ticked(Control::HideBox) ? "open" : "locked") + " with かくす " +
                 (s_.Ticked(Control::HideBox) ? "ticked" : "unticked"));
        }
        // A card written again narrower leaves a strip of the old one, which
        // lifting the new one does not take away: only whole cards count.
        const auto cards = s_.Board().WholeCards();
        if (!s_.Ticked(Control::HideBox) && !cards.empty()) {
            Fail("a card shows with かくす unticked at " + std::to_string(cards.front().left) + " " +
                 std::to_string(cards.front().top));
        }
        for (Picture p : {Picture::EastTrain, Picture::WestTrain}) {
            if (s_.PictureLeft(p) < -32768 || s_.PictureLeft(p) > 32767) Fail("a picture off the 16-bit range");
        }
        if (lit_ && !s_.BeamLitAt(*lit_)) {
            Fail(std::string("the beam is not lit at the ") + (*lit_ == Picture::EastTrain ? "east" : "west") +
                 " train where it stands");
        }
        // One train stands on the track, 136 rows down; the other is parked
        // below the window.
        const float tops[2] = {s_.PictureTop(Picture::EastTrain), s_.PictureTop(Picture::WestTrain)};
        if (!strays_ && !((tops[0] == 136 && tops[1] == 600) || (tops[0] == 600 && tops[1] == 136))) {
            Fail("the trains stand at " + std::to_string(tops[0]) + " and " + std::to_string(tops[1]));
        }
        // No fan stays lit on the stage where no train stands.
        if (s_.LitBeams() > 1 && !strays_) Fail(std::to_string(s_.LitBeams()) + " beams lit on the stage");
    }

    // The graph's x of a card or a value on the board, read from where it
    // stands: 比例's table columns 100 pixels a minute from Ａ's at 485, its
    // km labels 15 pixels left of their ticks; 反比例's columns of x = -6 to
    // 6, 72 pixels apart from 66, and the note under the number line.
    std::optional<double> GraphXOf(int left, int top) const {
        // The note's own words name x; only what follows them is y.
        if (top == 268 && left == 60) return std::nullopt;
        if (!Inverse()) {
            if (top == 360) return std::round((left + 15 - 500) / 100.0);
            if (top == 235) {
                const double minutes = std::round((left + 15 - 500) / 100.0);
                return s_.SelectedDirection() == Direction::East ? minutes : -minutes;
            }
            return std::nullopt;
        }
        if (top == 360) return std::round((left - 66) / 72.0) - 6;
        if (top == 268) {
            for (const auto& t : s_.Board().Texts()) {
                if (t.y == 268 && t.x == 60 && t.text.starts_with("x =")) return std::atof(t.text.c_str() + 3);
            }
        }
        return std::nullopt;
    }

    // Every dot drawn since the pane was last cleared lies on the plane's
    // grid, and no dot shows a value that only cards show: a dot whose
    // values all stand under cards. Checked at every moment a user can act,
    // each drawing read once.
    void CheckGraph() {
        if (s_.graph_clears != graph_clears_seen_) {
            graph_clears_seen_ = s_.graph_clears;
            graph_read_ = 0;
            minute_dots_.clear();
        }
        const std::vector<std::string>& drawing = s_.GraphDrawing();
        for (; graph_read_ < drawing.size(); ++graph_read_) {
            const std::string& e = drawing[graph_read_];
            float x = 0;
            float y = 0;
            float size = 0;
            if (std::sscanf(e.c_str(), "graph-dot %f %f %f", &x, &y, &size) != 3) continue;
            if (!(x >= 27.99f && x <= 364.01f && y >= 111.99f && y <= 448.01f)) Fail("a point off the plane: " + e);
            if (size == 7) minute_dots_.push_back({e, std::round((x - kOriginX) / kCell * 1000) / 1000});
        }
        // Inside a reset's frame the board and the pane still show what the
        // reset is about to draw afresh, perhaps another lesson's.
        if (!s_.GraphShown() || minute_dots_.empty() || resets_under_way_ > 0) return;
        // A speed typed since 比例's graph started draws a minute's dot for
        // each speed, and the board covers only the last one's value.
        if (!Inverse() && mixed_) return;
        std::set<double> cards;
        std::set<double> shown;
        // A card cut down to a strip, as one beyond the table's end when the
        // table is erased, covers nothing.
        for (const auto& card : s_.Board().Cards(0.5)) {
            if (const auto x = GraphXOf(card.left, card.top)) cards.insert(*x);
        }
        for (const auto& t : s_.Board().Texts()) {
            if (t.text == "？") continue;
            if (const auto x = GraphXOf(static_cast<int>(std::floor(t.x)), static_cast<int>(t.y))) shown.insert(*x);
        }
        for (const auto& [e, graph_x] : minute_dots_) {
            // 比例 keeps a dot that showed before its minute was covered,
            // as when the class has seen the value, or the speed has
            // changed, or the value was written where another card lies;
            // a new scale draws it again elsewhere.
            const bool kept = !Inverse() && (told_.contains(graph_x) || seen_dots_.contains(graph_x));
            if (cards.contains(graph_x) && !shown.contains(graph_x) && !kept) Fail("the dot of a covered value: " + e);
            if (!Inverse()) seen_dots_.insert(graph_x);
        }
    }

    RecordingPort s_;
    std::mt19937 rng_;
    unsigned seed_;
    bool ok_ = true;
    std::string failure_;
    std::vector<std::string> actions_;
    long nested_ = 0;
    // The train whose beam should be lit where it stands, when that is known.
    std::optional<Picture> lit_;
    // The graph x of the values the class has seen since the scene was last
    // set afresh.
    std::set<double> told_;
    std::size_t prints_read_ = 0;
    // Handlers that set the scene afresh under way, and whether one of
    // them has been left to park both trains.
    int fresh_under_way_ = 0;
    int resets_under_way_ = 0;
    // Whether the top-level action's speed chose the other direction.
    bool turns_round_ = false;
    // Handlers of the buttons that move the train under way.
    int moving_under_way_ = 0;
    // The lesson shown when the model last looked.
    bool inverse_seen_ = false;
    bool strays_ = false;
    // What the action under way was, should it end the program.
    std::string ending_;
    // Whether a speed has been typed since then, or a direction chosen in
    // the middle of a step: the board and the graph may then show minutes
    // of more than one speed or direction.
    bool mixed_ = false;
    // The graph x of the 比例 graph's dots shown since then.
    std::set<double> seen_dots_;
    // How much of the pane's drawing has been read since it was last
    // cleared, and the dots of whole minutes in it, with their graph x.
    long graph_clears_seen_ = 0;
    std::size_t graph_read_ = 0;
    std::vector<std::pair<std::string, double>> minute_dots_;
    // What the sequence did, by lesson.
    std::set<std::string> covered_;
};

// What the sequences must have done in each lesson, and in one of them.
// clang-format off
const char* const kDoneInBoth[] = {
    "pick", "type", "press", "press on a card",
    "click ResetButton", "click StartButton", "click StopButton", "click ForwardButton", "click BackButton",
    "click ExitButton", "click EastOption", "click WestOption", "click NumberLineBox", "click TableBox",
    "click ValuesBox", "click GraphBox", "click HideBox", "click SpeedBox", "click ClockBox",
    "key F5", "key b", "key .", "key PageDown", "key PageUp", "key Home", "key g", "key h", "key k",
    "key ArrowDown", "key Ctrl+q", "key F5 held",
};
const char* const kDoneInOne[] = {
    "比例 click InverseOption", "反比例 click ProportionOption", "反比例 pick-distance", "反比例 click CurveBox",
};
// clang-format on

int SequenceCount() {
    const char* text = std::getenv("HIREI_MODEL_SEQUENCES");
    return text ? std::atoi(text) : 5000;
}

TEST(RandomModel, EveryClickSequenceKeepsThePromisesInBothLessons) {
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
    std::vector<std::string> missed;
    for (const char* lesson : {"比例 ", "反比例 "}) {
        for (const char* done : kDoneInBoth) {
            if (!totals.covered.contains(lesson + std::string(done))) missed.push_back(lesson + std::string(done));
        }
    }
    for (const char* done : kDoneInOne) {
        if (!totals.covered.contains(done)) missed.push_back(done);
    }
    EXPECT_TRUE(missed.empty() || only) << "never done: " << ::testing::PrintToString(missed);
}

}  // namespace
}  // namespace hirei
