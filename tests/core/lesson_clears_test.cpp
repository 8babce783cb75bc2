#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// What the class sees after each action, read from the board's picture and
// the graph pane alone: the values on the board's rows of values, the cards
// still showing, the dots of the graph and the curve box's tick.
struct Seen {
    std::vector<std::string> values;
    std::vector<std::string> cards;
    std::vector<std::string> dots;
    // The formula on the graph, as the pane describes it.
    std::string formula;
};

bool operator==(const Seen& a, const Seen& b) {
    return a.values == b.values && a.cards == b.cards && a.dots == b.dots && a.formula == b.formula;
}

void PrintTo(const Seen& seen, std::ostream* out) {
    const auto list = [out](const char* name, const std::vector<std::string>& items) {
        *out << "\n  " << name << ":";
        for (const std::string& item : items) *out << " {" << item << "}";
    };
    list("values", seen.values);
    list("cards", seen.cards);
    list("dots", seen.dots);
    *out << "\n  formula: [" << seen.formula << "]";
}

std::string Words(float x, float y, const std::string& text) {
    std::ostringstream out;
    out << x << " " << y << " [" << text << "]";
    return out.str();
}

// rows: the board's rows whose prints are the lesson's values, right of
// the table's row names.
Seen Look(const RecordingPort& s, const std::vector<float>& rows) {
    Seen seen;
    for (const auto& t : s.Board().Texts()) {
        if (t.text == "？" || t.x < 50 || std::find(rows.begin(), rows.end(), t.y) == rows.end()) continue;
        seen.values.push_back(Words(t.x, t.y, t.text));
    }
    for (const auto& c : s.Board().Cards()) {
        seen.cards.push_back(std::to_string(c.left) + " " + std::to_string(c.top) + " " + std::to_string(c.width));
    }
    std::sort(seen.cards.begin(), seen.cards.end());
    if (!s.GraphShown()) return seen;
    for (const std::string& e : s.GraphDrawing()) {
        float x = 0, y = 0, size = 0;
        if (std::sscanf(e.c_str(), "graph-dot %f %f %f", &x, &y, &size) == 3 && size == 7) {
            std::ostringstream dot;
            dot << x << " " << y;
            seen.dots.push_back(dot.str());
        }
    }
    std::sort(seen.dots.begin(), seen.dots.end());
    seen.formula = s.GraphDescription();
    return seen;
}

struct ClearCase {
    const char* name;
    std::function<void(RecordingPort&)> act;
    Seen seen;
};

void Click(RecordingPort& s, Control control) { ASSERT_TRUE(s.Click(control)) << testing::ControlName(control); }

// The board boxes ticked by the class's clicks.
void TickTheBoard(RecordingPort& s) {
    for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox}) {
        Click(s, box);
    }
}

// One 反比例 run at each speed picked.
void RunAt(RecordingPort& s, std::initializer_list<const char*> speeds) {
    for (const char* speed : speeds) {
        ASSERT_TRUE(s.PickSpeed(speed));
        Click(s, Control::StartButton);
    }
}

// 反比例 at d = 12 with every board box and かくす ticked: runs at 3, 2 and 4
// under cards, of which the class has lifted those of 3 and 2.
void CoveredClass(RecordingPort& s) {
    Load(s);
    Click(s, Control::InverseOption);
    TickTheBoard(s);
    Click(s, Control::HideBox);
    RunAt(s, {" 3", " 2", " 4"});
    ASSERT_TRUE(s.ClickStage(720, 370));
    ASSERT_TRUE(s.ClickStage(650, 370));
}

// The same without かくす: runs at 3 and 2, and the curve ticked.
void ShownClass(RecordingPort& s) {
    Load(s);
    Click(s, Control::InverseOption);
    TickTheBoard(s);
    RunAt(s, {" 3", " 2"});
    Click(s, Control::CurveBox);
}

std::vector<std::string> Join(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The km of the scale at d = 12, a third of the way to Ｂ apart.
const std::vector<std::string> kKm = {"85 235 [-12km]", "218 235 [-8km]", "352 235 [-4km]", "493 235 [0km]",
                                      "618 235 [ 4km]", "752 235 [ 8km]", "885 235 [ 12km]"};
// The table's cells at x = 0, 2 and 3, and with x = 4's lifted.
const std::vector<std::string> kCells = {"498 360 [×]", "642 360 [ 6]", "714 360 [ 4]"};
const std::vector<std::string> kAllCells = {"498 360 [×]", "642 360 [ 6]", "714 360 [ 4]", "786 360 [ 3]"};
// The dots of 2 and 3, and of 4, on steps of 2 minutes.
const std::vector<std::string> kDots = {"252 196", "280 224"};
const std::vector<std::string> kAllDots = {"252 196", "280 224", "308 238"};
// The card over x = 4's time.
const std::vector<std::string> kCard = {"786 360 27"};
const char* const kFormula = "y = 12/x";

const Seen kCoveredKept = {Join(kKm, kCells), kCard, kDots, ""};
const Seen kShownKept = {Join(kKm, kCells), {}, kDots, kFormula};
const Seen kCleared = {Join(kKm, {"498 360 [×]"}), {}, {}, ""};

// What each action clears and keeps in 反比例: the runs' times and cards in
// the class with かくす ticked, their times, dots and formula and the curve
// box's tick in the class without it. A case leaves out the class in which
// it cannot be done, or whose outcome another test holds.
struct InverseCase {
    const char* name;
    std::function<void(RecordingPort&)> act;
    std::optional<Seen> covered;
    Seen shown;
    // The curve box's tick then, where it shows.
    int curve;
};

TEST(InverseClears, WhatEachActionClearsAndWhatItKeeps) {
    {
        RecordingPort s;
        CoveredClass(s);
        EXPECT_EQ(Look(s, {235, 268, 360}), kCoveredKept) << "the class with かくす";
        RecordingPort t;
        ShownClass(t);
        EXPECT_EQ(Look(t, {235, 268, 360}), kShownKept) << "the class without かくす";
    }
    const std::vector<std::string> km18 = {"85 235 [-18km]", "218 235 [-12km]", "352 235 [-6km]",  "493 235 [0km]",
                                           "618 235 [ 6km]", "752 235 [ 12km]", "885 235 [ 18km]", "498 360 [×]"};
    const InverseCase cases[] = {
        {"初期設定 clears the runs, their cards and the curve's tick",
         [](RecordingPort& s) { Click(s, Control::ResetButton); }, kCleared, kCleared, 0},
        {"a new distance clears them too, and rescales the km",
         [](RecordingPort& s) { ASSERT_TRUE(s.PickDistance("18")); }, Seen{km18, {}, {}, ""}, Seen{km18, {}, {}, ""},
         0},
        {"a visit to 比例 leaves nothing of them",
         [](RecordingPort& s) {
             Click(s, Control::ProportionOption);
             Click(s, Control::InverseOption);
         },
         kCleared, kCleared, 0},
        {"比例 shows nothing of them", [](RecordingPort& s) { Click(s, Control::ProportionOption); }, Seen{}, Seen{},
         -1},
        {"a speed picked keeps them all", [](RecordingPort& s) { ASSERT_TRUE(s.PickSpeed(" 5")); }, kCoveredKept,
         kShownKept, 1},
        {"西へ keeps them all", [](RecordingPort& s) { Click(s, Control::WestOption); }, kCoveredKept, kShownKept, 1},
        {"数直線 unticked takes the scale away and keeps the runs",
         [](RecordingPort& s) { Click(s, Control::NumberLineBox); }, Seen{kCells, kCard, kDots, ""},
         Seen{kCells, {}, kDots, kFormula}, 1},
        {"数値 unticked takes the km away and keeps the runs", [](RecordingPort& s) { Click(s, Control::ValuesBox); },
         Seen{kCells, kCard, kDots, ""}, Seen{kCells, {}, kDots, kFormula}, 1},
        {"表 unticked erases the cells and drops the card, whose time the graph keeps hidden",
         [](RecordingPort& s) { Click(s, Control::TableBox); }, Seen{kKm, {}, kDots, ""},
         Seen{kKm, {}, kDots, kFormula}, 1},
        // Written again under かくす, the times seen before go under cards
        // again: not held here.
        {"表 ticked again shows the runs kept",
         [](RecordingPort& s) {
             Click(s, Control::TableBox);
             Click(s, Control::TableBox);
         },
         std::nullopt, kShownKept, 1},
        {"グラフ unticked and ticked again keeps them",
         [](RecordingPort& s) {
             Click(s, Control::GraphBox);
             Click(s, Control::GraphBox);
         },
         kCoveredKept, kShownKept, 1},
        // The curve box is locked while かくす is ticked.
        {"曲線 unticked keeps the runs", [](RecordingPort& s) { Click(s, Control::CurveBox); }, std::nullopt,
         kShownKept, 0},
        {"かくす lifts the card: its time, its dot and the formula show; ticked, it takes the formula and the curve",
         [](RecordingPort& s) { Click(s, Control::HideBox); }, Seen{Join(kKm, kAllCells), {}, kAllDots, kFormula},
         Seen{Join(kKm, kCells), {}, kDots, ""}, 0},
    };
    for (const InverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.covered) {
            RecordingPort s;
            CoveredClass(s);
            c.act(s);
            EXPECT_EQ(Look(s, {235, 268, 360}), *c.covered) << "with かくす";
            // Nothing is left to lift but what shows.
            EXPECT_EQ(LiftNextCard(s.lesson), !c.covered->cards.empty());
        }
        RecordingPort s;
        ShownClass(s);
        c.act(s);
        EXPECT_EQ(Look(s, {235, 268, 360}), c.shown) << "without かくす";
        // The curve box shows only in 反比例.
        if (s.ShownSubject() != Subject::Inverse) continue;
        EXPECT_EQ(s.CheckValue(Control::CurveBox), c.curve);
        const bool curve_drawn = std::any_of(s.GraphDrawing().begin(), s.GraphDrawing().end(), [](const auto& e) {
            return e.starts_with("graph-line ") && e.ends_with(" 2 12");
        });
        EXPECT_EQ(curve_drawn, c.curve == 1);
    }
}

// 比例 at 2 km a minute with every board box and かくす ticked: a run
// stopped at minute 2 has covered the km and the distance of minutes 0 to
// 2, and the class has lifted the distance of minute 1.
void ProportionClass(RecordingPort& s) {
    Load(s);
    TickTheBoard(s);
    Click(s, Control::HideBox);
    s.When([&s] { return s.ClockText() == " 2"; }, [&s] { Click(s, Control::StopButton); });
    Click(s, Control::StartButton);
    ASSERT_TRUE(s.ClickStage(590, 370));
}

// The minutes' row and the lifted distance; the cards over the km of 0, 1
// and 2 and the distances of 0 and 2; the dot of minute 1.
const Seen kProportionKept = {{"493 310 [0]", "585 310 [ 1]", "685 310 [ 2]", "585 360 [ 2]"},
                              {"486 360 28", "493 235 41", "585 235 54", "685 235 54", "685 360 27"},
                              {"224 252"},
                              ""};

// 反比例's board at d = 12 with every box ticked and no run: the km of its
// scale, the speeds heading the columns and the cross under 0.
const Seen kInverseFreshBoard = {
    {"85 235 [-12km]",  "218 235 [-8km]", "352 235 [-4km]", "493 235 [0km]", "618 235 [ 4km]", "752 235 [ 8km]",
     "885 235 [ 12km]", "66 310 [-6]",    "138 310 [-5]",   "210 310 [-4]",  "282 310 [-3]",   "354 310 [-2]",
     "426 310 [-1]",    "498 310 [ 0]",   "570 310 [ 1]",   "642 310 [ 2]",  "714 310 [ 3]",   "786 310 [ 4]",
     "858 310 [ 5]",    "930 310 [ 6]",   "498 360 [×]"},
    {},
    {},
    ""};

TEST(ProportionClears, WhatEachActionClearsAndWhatItKeeps) {
    RecordingPort before;
    ProportionClass(before);
    EXPECT_EQ(Look(before, {235, 310, 360}), kProportionKept) << "the class's board";

    const ClearCase cases[] = {
        {"初期設定 clears the board, the cards and the graph",
         [](RecordingPort& s) { Click(s, Control::ResetButton); },
         {}},
        {"a speed picked clears them", [](RecordingPort& s) { ASSERT_TRUE(s.PickSpeed(" 3")); }, {}},
        {"西へ clears them", [](RecordingPort& s) { Click(s, Control::WestOption); }, {}},
        {"反比例 draws its own board and nothing of them", [](RecordingPort& s) { Click(s, Control::InverseOption); },
         kInverseFreshBoard},
        {"a visit to 反比例 leaves nothing of them",
         [](RecordingPort& s) {
             Click(s, Control::InverseOption);
             Click(s, Control::ProportionOption);
         },
         {}},
        {"数直線 unticked erases the km and drops their cards",
         [](RecordingPort& s) { Click(s, Control::NumberLineBox); },
         {{"493 310 [0]", "585 310 [ 1]", "685 310 [ 2]", "585 360 [ 2]"},
          {"486 360 28", "685 360 27"},
          {"224 252"},
          ""}},
        {"表 unticked erases the table and drops its cards",
         [](RecordingPort& s) { Click(s, Control::TableBox); },
         {{}, {"493 235 41", "585 235 54", "685 235 54"}, {"224 252"}, ""}},
        {"数値 keeps them", [](RecordingPort& s) { Click(s, Control::ValuesBox); }, kProportionKept},
        {"グラフ unticked and ticked again keeps them",
         [](RecordingPort& s) {
             Click(s, Control::GraphBox);
             Click(s, Control::GraphBox);
         },
         kProportionKept},
        {"かくす unticked lifts every card: the values and their dots show",
         [](RecordingPort& s) { Click(s, Control::HideBox); },
         {{"493 235 [0km]", "585 235 [ 2km]", "685 235 [ 4km]", "493 310 [0]", "585 310 [ 1]", "685 310 [ 2]",
           "493 360 [0]", "585 360 [ 2]", "685 360 [ 4]"},
          {},
          {"196 280", "224 252", "252 224"},
          "y = 2x"}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        ProportionClass(s);
        c.act(s);
        EXPECT_EQ(Look(s, {235, 310, 360}), c.seen);
        EXPECT_EQ(LiftNextCard(s.lesson), !c.seen.cards.empty());
    }
}

}  // namespace
}  // namespace hirei
