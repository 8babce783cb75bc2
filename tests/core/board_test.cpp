/*
 * Checks the board's drawing and clearing, and the two tick boxes that control them, by comparing
 * a recording port's log with the expected entries. In those entries the last number of a segment
 * is its colour, 15 for the white of a clear. Clearing a band logs dozens of rows, so the box
 * tests pass the log through Summary before comparing whole sequences.
 */
#include "scene/board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "lesson/settings_handlers.h"
#include "support/recording_port.h"

namespace hirei {
namespace {

using testing::RecordingPort;

// rows must equal the length of the whole log, so a clear that draws anything else fails. Both
// ends count: 210 to 260 is 51 rows.
struct BandCase {
    const char* name;
    std::function<void(Port&)> erase;
    std::size_t rows;
    std::string first;
    std::string last;
};

TEST(Board, EachBandIsClearedOneWhiteRowAtATimeFromTheTop) {
    const BandCase cases[] = {
        {"number line", EraseNumberLine, 51, "seg 0 210 1000 0 15", "seg 0 260 1000 0 15"},
        {"table", EraseTable, 81, "seg 5 310 990 0 15", "seg 5 390 990 0 15"},
        {"board", EraseBoard, 191, "seg 0 210 1000 0 15", "seg 0 400 1000 0 15"},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        c.erase(s);
        ASSERT_EQ(s.log.size(), c.rows);
        EXPECT_EQ(s.log.front(), c.first);
        EXPECT_EQ(s.log.back(), c.last);
        // Neighbouring entries must differ, so a row cleared twice running cannot make up the
        // count.
        for (std::size_t i = 1; i < s.log.size(); ++i) {
            // Consecutive rows: the 3-pixel pen leaves no gap.
            EXPECT_NE(s.log[i], s.log[i - 1]);
        }
    }
}

TEST(Board, AxisAndTableFrameWithHeadingsInOrder) {
    RecordingPort s;
    DrawNumberLine(s);
    DrawTableFrame(s);
    EXPECT_EQ(s.log, (std::vector<std::string>{"seg 0 220 1000 0 0", "seg 5 350 990 0 0", "seg 50 310 0 80 0",
                                               "print 15 310 [χ]", "print 22 355 [ｙ]"}));
}

struct CheckCase {
    int number_line;
    int table;
    std::vector<std::string> expected;  // first entries of each operation, in order
    bool buttons_disabled;
};

// Collapses the band clears into one word each, to compare whole sequences.
std::vector<std::string> Summary(const RecordingPort& s) {
    std::vector<std::string> out;
    // The first row of a band becomes the word and its later rows are dropped. The exact matches
    // must come first, since the first row also fits the prefix tests below. The axis, "seg 0 220
    // 1000 0 0", shares a prefix with the rows but has no " 15", so it stays. Only the number line
    // and table bands fold this way; rows of the board band from 300 down would remain.
    for (const std::string& e : s.log) {
        std::string word = e;
        if (e == "seg 0 210 1000 0 15")
            word = "erase-number-line";
        else if (e == "seg 5 310 990 0 15")
            word = "erase-table";
        else if (e.rfind("seg 0 2", 0) == 0 && e.back() == '5' && e.find(" 15") != std::string::npos)
            continue;
        else if (e.rfind("seg 5 3", 0) == 0 && e.find(" 15") != std::string::npos)
            continue;
        out.push_back(word);
    }
    return out;
}

TEST(Board, BoardBoxClickedReappliesBothBoxesAndLocksTheButtonsWhenBothAreOff) {
    const std::vector<std::string> axis{"seg 0 220 1000 0 0"};
    const std::vector<std::string> frame{"seg 5 350 990 0 0", "seg 50 310 0 80 0", "print 15 310 [χ]",
                                         "print 22 355 [ｙ]"};
    // Takes its first list by value, so axis can be extended in several cases without changing.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> locked{"disable StopButton", "disable ForwardButton", "disable BackButton"};
    // A ticked box draws its part and an unticked one clears it, the number line always before the
    // table. With 1 and 0 the axis is drawn, then the table band is cleared.
    const CheckCase cases[] = {
        {1, 0, join(axis, {"erase-table"}), false},
        {0, 1, join({"erase-number-line"}, frame), false},
        {1, 1, join(axis, frame), false},
        {2, 0, join(axis, {"erase-table"}), false},  // any value but 0 is ticked
        {0, 0, join({"erase-number-line", "erase-table"}, locked), true},
    };
    for (const CheckCase& c : cases) {
        // Either box reaches the same handler through the dispatch.
        for (Control box : {Control::NumberLineBox, Control::TableBox}) {
            SCOPED_TRACE(std::to_string(c.number_line) + std::to_string(c.table) + " box " + testing::ControlName(box));
            RecordingPort s;
            s.SetCheck(Control::NumberLineBox, c.number_line);
            s.SetCheck(Control::TableBox, c.table);
            Dispatch(s.lesson, box);
            EXPECT_EQ(Summary(s), c.expected);
            // Only StopButton's state is read here; the other two buttons are covered by the
            // disable entries in the expected sequence.
            EXPECT_EQ(s.Enabled(Control::StopButton), !c.buttons_disabled);
        }
    }
}

// ForwardButton is disabled beforehand and one box is ticked, so the case that locks the buttons
// does not arise. The click must leave the button as it was and log no enable for any other.
TEST(Board, BoardBoxClickedNeverEnablesAButton) {
    RecordingPort s;
    s.SetEnabled(Control::ForwardButton, false);
    s.SetCheck(Control::NumberLineBox, 1);
    BoxClicked(s.lesson, Control::NumberLineBox);
    EXPECT_FALSE(s.Enabled(Control::ForwardButton));
    EXPECT_TRUE(s.Entries("enable").empty());
}

}  // namespace
}  // namespace hirei
