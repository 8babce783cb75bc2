/*
 * Puts awkward speed texts through a reset, a whole run, a change in mid-run and a step back. Each
 * case loads a fresh lesson on a RecordingPort, types its text, clicks and then checks the
 * recorded drawing, the clock, the train's place and the printed numbers. A last test nests a
 * reset and an exit inside a very slow run.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "scene/frame_wait.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::BeamDraws;
using testing::Load;
using testing::RecordingPort;

// Every speed text a class might type, and the traps around them.
std::vector<std::string> BadSpeeds() {
    return {"",       " ",      "0",
            "-0",     "abc",    "-2",
            "0.5",    "40",     "1e999",
            "-1e999", "1e-999", "1e-9",
            "&H",     "&HFFFF", "&H" + std::string(300, 'F'),
            "&O777",  "&Q1",    "1,5",
            "２",     "1e",     "1e+",
            ".",      "-",      std::string(100000, '7'),
            "\t2\n",  "1\t0",   "2\r\n",
            "1e-6",   "-1e-6",  "&O"};
}

// What the board may show: a sign, digits with a point or an exponent, or
// a word for infinity, and the run's own unsigned 0 at Ａ; never a NaN or an
// empty number.
bool Readable(const std::string& text) {
    // " 2", "-.5km" and " 1E+20" match; "2" does not, as just the plain 0 may lack its leading
    // blank or sign.
    static const std::regex number(R"(^[ -](\d+|\d*\.\d+)(E[+-]\d{2,})?(km)?$|^[ -]Inf(km)?$|^0(km)?$)");
    return std::regex_match(text, number);
}

std::vector<std::string> PrintedTexts(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.Entries("print ")) {
        const auto open = e.find('[');
        // Takes what lies between the bracket and the entry's last character: "[ 6]" gives " 6".
        out.push_back(e.substr(open + 1, e.size() - open - 2));
    }
    return out;
}

class BadSpeed : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Load(s);
        // With all three boxes ticked, marks print minutes, table distances and km labels, so the
        // board check has numbers to read.
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
    }
    void ExpectReadableBoard() {
        for (const std::string& text : PrintedTexts(s)) {
            // The table's two headings are printed as well but are not numbers.
            if (text == "χ" || text == "ｙ") continue;
            EXPECT_TRUE(Readable(text)) << "[" << text << "]";
        }
    }
    RecordingPort s;
};

TEST_P(BadSpeed, AResetStillDrawsTheBeamAndFinishes) {
    s.TypeSpeed(GetParam());
    const double before = s.NowMs();
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_EQ(BeamDraws(s), 1);
    EXPECT_EQ(s.ClockText(), "");
    // "1e-6" asks for 20,000,000 ms and is capped at 1000. "1e-9" asks for more than 32 bits hold
    // and falls back to 10.
    EXPECT_LE(s.NowMs() - before, kLongestFrameWaitMs + 1);
}

TEST_P(BadSpeed, ARunWithItDrawsEveryFrameAndKeepsHandlingEvents) {
    s.TypeSpeed(GetParam());
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(BeamDraws(s), 1101);
    EXPECT_EQ(s.lesson.state.train_x, 1000);
    // A wait of 0 or less returns without pumping: "40" gives 0.5, which rounds to 0, and "-2"
    // gives -10.
    if (FrameWaitMs(ReadNumber(GetParam())) >= 1) {
        EXPECT_GE(s.pumps, 1101);
    }
    ExpectReadableBoard();
}

TEST_P(BadSpeed, TypedMidRunItTakesOverAtTheNextFrameAndMark) {
    // At 560 the front is at 683, between minutes 1 and 2, so marks with both speeds end up on the
    // board.
    s.When([&] { return s.lesson.state.train_x == 560; }, [&] { s.TypeSpeed(GetParam()); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(BeamDraws(s), 1101);
    EXPECT_EQ(s.ClockText(), " 6");
    ExpectReadableBoard();
}

TEST_P(BadSpeed, TypedDuringAStepTheStepStillLandsOnItsMinute) {
    s.TypeSpeed("20");
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.Click(Control::StopButton));
    s.When([&] { return true; }, [&] { s.TypeSpeed(GetParam()); });
    ASSERT_TRUE(s.Click(Control::BackButton));
    // The front is then at 877 + 123 = 1000, which is 500 pixels or 5 minutes past the point.
    EXPECT_EQ(s.lesson.state.train_x, 877);
    EXPECT_EQ(s.ClockText(), " 5");
    ExpectReadableBoard();
}

INSTANTIATE_TEST_SUITE_P(Texts, BadSpeed, ::testing::ValuesIn(BadSpeeds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // many of these texts break, so the index stands in.
                             return "speed" + std::to_string(info.index);
                         });

TEST(SlowSpeed, AFrameLongerThanAWholeRunStillLetsResetAndExitThrough) {
    RecordingPort s;
    Load(s);
    s.TypeSpeed("1e-6");  // 20,000,000 ms a frame as written
    double reset_took = 0;
    s.AtPump(s.pumps + 2, [&] {
        const double start = s.NowMs();
        s.PickSpeed(" 2");
        reset_took = s.NowMs() - start;
        s.TypeSpeed("1e-6");
        // Scheduled from inside the first callback, after the slow speed is typed again, so the
        // exit also meets a slow run.
        s.AtPump(s.pumps + 3, [&] { s.Click(Control::ExitButton); });
    });
    const double start = s.NowMs();
    EXPECT_THROW(s.Click(Control::StartButton), testing::ProgramEnded);
    // Still 0 if the callback did not run, so this also proves that the reset took place.
    EXPECT_GT(reset_took, 0);
    // One frame at speed 2 waits 20 / 2 = 10 ms, with 1 ms to spare.
    EXPECT_LE(reset_took, 11);
    // A run at " 1" takes 1,101 frames of 20 ms.
    EXPECT_LT(s.NowMs() - start, 1101 * 20);
}

}  // namespace
}  // namespace hirei
