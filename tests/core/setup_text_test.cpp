/*
 * Pins down the text form of a lesson setup in both directions: ReadSetup turns a link or bare
 * text into a Setup plus a list of problems, and SetupText writes a Setup back as text. Tables of
 * cases go through ExpectReads, which compares the setup exactly and each problem by a fragment.
 * ExpectSafeLines decodes the problem lines byte by byte to see that they can be shown as they
 * are. Two randomized tests then tie reader and writer together: what is written must read back as
 * the same setup without a problem.
 */
#include "core/setup_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hirei {
namespace {

// The 反比例 lesson's distances, as its list shows them.
constexpr const char* kDistances[] = {" 6", "12", "18", "24", "-6", "-12", "-18", "-24"};
// Both directions need the same choices: the reader accepts only these lesson words and distances,
// and the writer takes its lesson words from here. Distances match by value, not spelling, so 6
// and 6.0 both find the padded " 6".
const hirei::SetupChoices kChoices{{{"proportion", hirei::Subject::Proportion}, {"inverse", hirei::Subject::Inverse}},
                                   kDistances};

using enum Control;

struct ReadCase {
    std::string text;
    Setup expected;
    // A piece of each problem, in order; no more problems than these.
    std::vector<std::string> problems;
};

// Runs each case through ReadSetup. On a mismatch the setup is printed in its text form, which is
// easier to read than its fields.
void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const auto& [text, expected, problems] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const SetupReading reading = ReadSetup(text, kChoices);
        EXPECT_EQ(reading.setup, expected) << SetupText(reading.setup, kChoices);
        // This has to be an ASSERT: the loop below indexes reading.problems by the expected count
        // and would run past its end if there were fewer.
        ASSERT_EQ(reading.problems.size(), problems.size()) << testing::PrintToString(reading.problems);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            // A fragment is enough, so a case can give the whole message where the wording matters
            // and only the quoted part elsewhere.
            EXPECT_NE(reading.problems[i].find(problems[i]), std::string::npos) << reading.problems[i];
        }
    }
}

TEST(SetupText, ReadsEachKeyAndLeavesOutEachBadValueSayingWhy) {
    // Words match in either case, and a speed stays the text that was typed, so 2e1 is not turned
    // into 20. The length limit is met exactly by 21 digits, a point and 2 digits, which make 24
    // characters; one digit more is refused. Lists come back in the order of the controls, not of
    // the text: graph,line gives the number line first. In fix, a group word stands for all its
    // controls, so direction gives both options and show gives the five boxes. An empty show is
    // accepted, an empty speed is not.
    ExpectReads({
        {"", {}, {}},
        {"lesson=inverse", {.lesson = Subject::Inverse}, {}},
        {"lesson=proportion", {.lesson = Subject::Proportion}, {}},
        {"lesson=Inverse", {.lesson = Subject::Inverse}, {}},
        {"lesson=both", {}, {"「lesson=both」は使えません：lesson には proportion, inverse のどれかを書きます。"}},
        {"lesson", {}, {"「lesson」は使えません"}},
        {"direction=west", {.direction = Direction::West}, {}},
        {"direction=EAST", {.direction = Direction::East}, {}},
        {"direction=north",
         {},
         {"「direction=north」は使えません：direction には east（東へ）か west（西へ）を書きます。"}},
        {"speed=3", {.speed = "3"}, {}},
        {"speed=1.5", {.speed = "1.5"}, {}},
        {"speed=-2", {.speed = "-2"}, {}},
        {"speed=.5", {.speed = ".5"}, {}},
        {"speed=2e1", {.speed = "2e1"}, {}},
        {"speed=+4", {.speed = "+4"}, {}},
        {"speed=123456789012345678901.12", {.speed = "123456789012345678901.12"}, {}},
        {"speed=1234567890123456789012.12", {}, {"は使えません：speed は数で、24 文字までです。"}},
        {"speed=abc", {}, {"「speed=abc」は使えません：speed は数で"}},
        {"speed=3km", {}, {"「speed=3km」"}},
        {"speed=1e", {}, {"「speed=1e」"}},
        {"speed=.", {}, {"「speed=.」"}},
        {"speed=", {}, {"「speed=」"}},
        {"speed=1,5", {}, {"「speed=1,5」"}},
        {"distance=18", {.distance = 18}, {}},
        {"distance=-24", {.distance = -24}, {}},
        {"distance=6.0", {.distance = 6}, {}},
        {"distance=7", {}, {"「distance=7」は使えません：distance は 6, 12, 18, 24, -6, -12, -18, -24 のどれかです。"}},
        {"distance=far", {}, {"「distance=far」"}},
        {"show=line,values,table,graph,curve", {.shown = {NumberLineBox, TableBox, ValuesBox, GraphBox, CurveBox}}, {}},
        {"show=graph,line", {.shown = {NumberLineBox, GraphBox}}, {}},
        {"show=line,,Table,", {.shown = {NumberLineBox, TableBox}}, {}},
        {"show=line,clock,table",
         {.shown = {NumberLineBox, TableBox}},
         {"show の「clock」は使えません：show には line, values, table, graph, curve を書きます。"}},
        {"show=", {}, {}},
        {"show=clock", {}, {"「clock」"}},
        {"hide", {.hide = true}, {}},
        {"hide=", {.hide = true}, {}},
        {"hide=0", {}, {"「hide=0」は使えません：hide には値を書きません。"}},
        {"fix=lesson,speed,distance,direction",
         {.fixed = {EastOption, WestOption, SpeedBox, ProportionOption, InverseOption, DistanceBox}},
         {}},
        {"fix=hide,graph", {.fixed = {GraphBox, HideBox}}, {}},
        {"fix=show", {.fixed = {NumberLineBox, TableBox, ValuesBox, GraphBox, CurveBox}}, {}},
        {"fix=start", {}, {"fix の「start」は使えません：fix には lesson, direction, speed, distance, line,"}},
    });
}

TEST(SetupText, ReadsTheIssueExampleAndAWholeLink) {
    const hirei::Setup example{.lesson = Subject::Inverse,
                               .direction = Direction::West,
                               .speed = "3",
                               .distance = 18,
                               .shown = {NumberLineBox, TableBox, GraphBox},
                               .hide = true};
    // The same setup has to come out of the bare text, a whole link, the part from the # on, and
    // text with spaces around keys, values and list items. In a link, whatever stands before the #
    // is ignored without a problem.
    ExpectReads({
        {"lesson=inverse&distance=18&speed=3&direction=west&show=line,table,graph&hide", example, {}},
        {"http://192.168.1.20:8080/#lesson=inverse&distance=18&speed=3&direction=west&show=line,table,graph&hide",
         example,
         {}},
        {"#lesson=inverse&distance=18&speed=3&direction=west&show=line,table,graph&hide", example, {}},
        {" lesson = inverse & distance=18 &speed= 3&direction =west&show= line , table ,graph& hide ", example, {}},
    });
}

TEST(SetupText, KeepsWhatIsGoodBesideJunkRepeatsAndPercentTricks) {
    // Pairs are split before percent signs are decoded. In speed=3%26lesson=inverse the decoded &
    // stays inside the value, which is then refused as a number, and no lesson is set. A bad value
    // never undoes an earlier good one, so speed=3&speed=abc keeps 3, and a key is reported as
    // repeated once however often it comes. A pair with a broken percent code is quoted undecoded,
    // and a plus is a plain character, not a space.
    ExpectReads({
        {"&&&", {}, {}},
        {"colour=red&hide", {.hide = true}, {"「colour=red」は使えません：知らない項目です。"}},
        {"=&=x&x", {}, {"「=」は使えません：知らない項目です。", "「=x」", "「x」"}},
        // A key that comes again: its last good value counts.
        {"speed=3&speed=5", {.speed = "5"}, {"授業セットに「speed」が二度以上あります：最後の正しい値を使います。"}},
        {"speed=3&speed=abc", {.speed = "3"}, {"「speed」が二度以上", "「speed=abc」"}},
        {"show=line&show=graph", {.shown = {GraphBox}}, {"「show」が二度以上"}},
        {"show=line&show=clock", {.shown = {NumberLineBox}}, {"「show」が二度以上", "「clock」"}},
        {"speed=1&speed=2&speed=3", {.speed = "3"}, {"「speed」が二度以上"}},
        // Percent-encoding in keys and values, never as a way around the
        // rules of a value.
        {"lesson=%69nverse&%68ide", {.lesson = Subject::Inverse, .hide = true}, {}},
        {"speed=%2B3", {.speed = "+3"}, {}},
        {"speed=3%26lesson=inverse", {}, {"「speed=3&lesson=inverse」は使えません"}},
        {"speed=3%3Dlesson", {}, {"「speed=3=lesson」"}},
        {"speed=%", {}, {"「speed=%」は読めません：% のあとには 16 進の 2 けたが要ります。"}},
        {"speed=%4", {}, {"「speed=%4」は読めません"}},
        {"speed=%zz&hide", {.hide = true}, {"「speed=%zz」は読めません"}},
        {"%&hide", {.hide = true}, {"「%」は読めません"}},
        {"lesson=%E5%8F%8D%E6%AF%94%E4%BE%8B", {}, {"「lesson=反比例」は使えません"}},
        {"+hide", {}, {"「+hide」"}},
    });
}

// Each problem is one line a teacher can read: well-formed UTF-8, nothing
// that breaks or reorders the line, the quoted text cut short.
void ExpectSafeLines(const std::vector<std::string>& problems) {
    for (const std::string& line : problems) {
        SCOPED_TRACE(testing::PrintToString(line));
        // Counted in bytes, where a Japanese character takes three, so this leaves room for the
        // message around the shortened quotation.
        EXPECT_LT(line.size(), 400u);
        std::size_t at = 0;
        while (at < line.size()) {
            const auto lead = static_cast<unsigned char>(line[at]);
            // The lead byte gives the length of the sequence: below 0x80 one byte, from 0xF0 four,
            // from 0xE0 three, otherwise two.
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            // Bytes 0x80 to 0xBF can only continue a character, and 0xC0 and 0xC1 could only start
            // an overlong form, so none of them may lead.
            ASSERT_TRUE(lead < 0x80 || lead >= 0xC2) << "byte " << at;
            // Checked before the continuation bytes are read, so a character cut off at the end
            // fails here instead of reading past the line.
            ASSERT_LE(at + length, line.size());
            // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
            // three, 0x07 for four. Each further byte then adds six bits.
            char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (std::size_t i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(line[at + i]);
                ASSERT_EQ(next & 0xC0, 0x80) << "byte " << at + i;
                c = (c << 6) | (next & 0x3F);
            }
            EXPECT_FALSE(c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) << "control " << static_cast<int>(c);
            // The two ranges are the Unicode embedding, override and isolate marks, which can
            // change the order in which text is displayed; 0x2028 and 0x2029 are the line and
            // paragraph separators.
            EXPECT_FALSE((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029)
                << "line or direction mark " << static_cast<int>(c);
            at += length;
        }
    }
}

TEST(SetupText, QuotesWhatItLeavesOutSafelyInOneLine) {
    // Each text must give exactly one problem. That also shows that an encoded line break does not
    // start a new pair: the first text ends in hide, yet no setting is taken from it. The others
    // bring a direction override, bytes that are not UTF-8, a line separator, a zero byte, raw
    // control characters, a very long value and lead bytes with nothing after them.
    const std::vector<std::string> texts = {
        "colour=%1B[31mred%0Ahide",
        "colour=%E2%80%AEdeR",
        "colour=%FF%FE%C0%AF",
        "colour=%E2%80%A8line",
        "speed=%00",
        std::string("colour=\n\r\t") + "\x7f",
        "colour=" + std::string(500, 'x'),
        "colour=" + std::string(100, '\xe6'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const SetupReading reading = ReadSetup(text, kChoices);
        ASSERT_EQ(reading.problems.size(), 1u);
        ExpectSafeLines(reading.problems);
    }
    const std::string long_value = ReadSetup("colour=" + std::string(500, 'x'), kChoices).problems[0];
    // The quotation is cut after 32 characters: the 7 of "colour=" and 25 of the value, then the
    // ellipsis.
    EXPECT_NE(long_value.find("「colour=" + std::string(25, 'x') + "…」"), std::string::npos) << long_value;
    EXPECT_NE(ReadSetup("speed=%00", kChoices).problems[0].find("「speed=�」"), std::string::npos);
    EXPECT_NE(ReadSetup("colour=%E2%80%AEdeR", kChoices).problems[0].find("「colour=�deR」"), std::string::npos);
}

TEST(SetupText, BoundsTheTextThePairsAndTheProblems) {
    // The pairs wholly within the first 1024 bytes count.
    const std::string padding = "speed=" + std::string(990, '1');
    ExpectReads({
        {"lesson=inverse&" + padding + "&hide&direction=west",
         {.lesson = Subject::Inverse, .hide = true},
         {"文字が長すぎるので、はじめの 1024 文字までを読みます。", "「speed=11111"}},
        {"lesson=inverse&" + std::string(2000, 'x') + "&hide", {.lesson = Subject::Inverse}, {"文字が長すぎる"}},
        {std::string(5000, '&') + "hide", {}, {"文字が長すぎる"}},
    });
    std::string many;
    // These 40 pairs already pass the limit of 32, so the lesson after them is not read. The
    // repeats of hide still make only one problem.
    for (int i = 0; i < 40; ++i) many += "hide&";
    ExpectReads({{many + "lesson=inverse",
                  {.hide = true},
                  {"「hide」が二度以上", "項目が多すぎるので、はじめの 32 個までを読みます。"}}});

    std::string unknown;
    // Twenty unknown keys and hide make 21 pairs, within the limit of 32, so each pair is read.
    // Only the list of problems is cut: the first 8 are given in full, and a ninth line counts the
    // other 12.
    for (int i = 0; i < 20; ++i) unknown += "k" + std::to_string(i) + "=1&";
    const SetupReading reading = ReadSetup(unknown + "hide", kChoices);
    // Leaving problems out of the list must not stop the reading: hide comes after all the unknown
    // keys and still takes effect.
    EXPECT_TRUE(reading.setup.hide);
    ASSERT_EQ(reading.problems.size(), 9u);
    EXPECT_NE(reading.problems[0].find("「k0=1」"), std::string::npos);
    EXPECT_NE(reading.problems[7].find("「k7=1」"), std::string::npos);
    EXPECT_EQ(reading.problems[8], "授業セットには、ほかにも 12 か所、使えないところがあります。");
}

TEST(SetupText, WritesEveryKeyInOneOrderForEveryLinkTheSame) {
    const hirei::Setup full{.lesson = Subject::Inverse,
                            .direction = Direction::West,
                            .speed = "3",
                            .distance = -18,
                            .shown = {NumberLineBox, TableBox, ValuesBox, GraphBox, CurveBox},
                            .hide = true,
                            .fixed = {EastOption, WestOption, SpeedBox, ProportionOption, InverseOption, DistanceBox}};
    // The writer has its own order of keys and of words in fix, whatever the order in the setup:
    // the direction options stand first in fixed, but lesson is written first. The two options of
    // a group become one word.
    EXPECT_EQ(SetupText(full, kChoices),
              "lesson=inverse&direction=west&speed=3&distance=-18&show=line,values,table,graph,curve&hide"
              "&fix=lesson,direction,speed,distance");
    // Only what is set is written, so an empty setup gives an empty text, which in turn reads back
    // as an empty setup.
    EXPECT_EQ(SetupText({}, kChoices), "");
    EXPECT_EQ(SetupText({.lesson = Subject::Proportion, .direction = Direction::East, .distance = 6}, kChoices),
              "lesson=proportion&direction=east&distance=6");
    // The plus is written as %2B because form decoders commonly turn a bare plus into a space.
    // ReadSetup takes either spelling.
    EXPECT_EQ(SetupText({.speed = "1E+15"}, kChoices), "speed=1E%2B15");
    EXPECT_EQ(SetupText({.speed = ".5", .fixed = {NumberLineBox, HideBox}}, kChoices), "speed=.5&fix=line,hide");
    // An option fixes its group.
    EXPECT_EQ(SetupText({.fixed = {WestOption}}, kChoices), "fix=direction");
}

TEST(SetupText, WritesTheSpeedBoxAsTypedWhereItIsANumberElseAsTheBoxReadsIt) {
    // A number is kept as typed, apart from spaces around it, so 1.50 keeps its zero. Anything
    // else becomes the value the box reads: "1 0" gives 10, 2km gives 2, &H10 is hexadecimal 16,
    // and abc gives 0. The last entry is a number too, but its 25 digits exceed the 24 characters
    // a speed may have, so it is written in exponent form, which takes 20.
    const struct {
        const char* box;
        const char* written;
    } cases[] = {
        {" 2", "2"},    {"1.50", "1.50"}, {"-3", "-3"},
        {"1 0", "10"},  {"2km", "2"},     {"abc", "0"},
        {"&H10", "16"}, {"0.1", "0.1"},   {"1234567890123456789012345", "1.23456789012346E+24"},
    };
    for (const auto& [box, written] : cases) EXPECT_EQ(SetupSpeed(box), written) << box;
}

// Setups drawn at random from every value the format has: each one's text
// reads back as the same setup, with no problem.
TEST(SetupText, EverySetupReadsBackFromItsText) {
    // The seed is constant and the generator's sequence is set by the standard, so a failing round
    // comes again on the next run.
    std::mt19937 random(33);
    // True about once in the given number of draws, so chance(2) is an even chance and chance(3)
    // one in three.
    const auto chance = [&](int in) { return random() % in == 0; };
    const Control boxes[] = {NumberLineBox, TableBox, ValuesBox, GraphBox, CurveBox};
    // The options of a group go in together, because the text has one word for both. West alone
    // would be written as fix=direction and read back as east and west, which would not equal the
    // setup drawn.
    const std::vector<std::vector<Control>> fixable = {{EastOption, WestOption},
                                                       {SpeedBox},
                                                       {NumberLineBox},
                                                       {TableBox},
                                                       {ValuesBox},
                                                       {GraphBox},
                                                       {CurveBox},
                                                       {ProportionOption, InverseOption},
                                                       {DistanceBox},
                                                       {HideBox}};
    // These are compared as text after the round trip, so 007 and -0 must keep their spelling, and
    // the ones with a plus have to survive percent encoding.
    const char* speeds[] = {"1", "20", "-3", ".5", "1.25", "+4", "2e1", "-1E-5", "1E+15", "007", "0", "-0"};
    for (int round = 0; round < 2000; ++round) {
        hirei::Setup setup;
        if (chance(2)) setup.lesson = chance(2) ? Subject::Inverse : Subject::Proportion;
        if (chance(2)) setup.direction = chance(2) ? Direction::West : Direction::East;
        if (chance(2)) setup.speed = speeds[random() % std::size(speeds)];
        // std::stod skips the leading space of " 6".
        if (chance(2)) setup.distance = std::stod(kDistances[random() % std::size(kDistances)]);
        for (const Control box : boxes) {
            if (chance(2)) setup.shown.push_back(box);
        }
        // The reader returns lists in the order of the controls, and the comparison below depends
        // on order, so the drawn list needs the same order.
        std::sort(setup.shown.begin(), setup.shown.end());
        setup.hide = chance(2);
        for (const auto& group : fixable) {
            if (chance(3)) setup.fixed.insert(setup.fixed.end(), group.begin(), group.end());
        }
        // Sorted for the same reason: the groups are drawn in an order that need not be that of
        // the controls.
        std::sort(setup.fixed.begin(), setup.fixed.end());
        const std::string text = SetupText(setup, kChoices);
        SCOPED_TRACE(text);
        const SetupReading reading = ReadSetup(text, kChoices);
        EXPECT_EQ(reading.setup, setup);
        EXPECT_TRUE(reading.problems.empty()) << testing::PrintToString(reading.problems);
    }
}

// Texts made of the format's own pieces and stray bytes: whatever is read,
// its problems are safe lines within the bound, and what was taken writes a
// text that reads back the same, without a problem.
TEST(SetupText, AnyTextReadsToASetupThatWritesAndReadsBack) {
    std::mt19937 random(330);
    // Separators and the equals sign are listed twice to come up more often, so that more texts
    // fall into several pairs with values. The zero byte is built with a length, since a plain
    // literal would end at it and add nothing.
    const std::vector<std::string> pieces = {
        "lesson",
        "direction",
        "speed",
        "distance",
        "show",
        "hide",
        "fix",
        "inverse",
        "west",
        "line",
        "curve",
        "lesson,speed",
        "=",
        "=",
        "&",
        "&",
        ",",
        "%",
        "%2",
        "%26",
        "%3D",
        "%E6%9D%B1",
        "%FF",
        "#",
        " ",
        "3",
        "-18",
        ".5",
        "e",
        "+",
        "\xe2\x80\xae",
        "\n",
        std::string(1, '\0'),
        "x",
        "12",
    };
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            // About one part in eight is a single byte of any value, which breaks up words and
            // UTF-8 sequences in places the pieces would not.
            if (random() % 8 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += pieces[random() % pieces.size()];
            }
        }
        SCOPED_TRACE(testing::PrintToString(text));
        const SetupReading reading = ReadSetup(text, kChoices);
        // The one beyond the bound is the closing line that counts the problems not listed.
        EXPECT_LE(reading.problems.size(), kMostSetupProblems + 1);
        ExpectSafeLines(reading.problems);
        // The first reading may have problems, but what it kept must be valid by itself: written
        // out and read again, it gives the same setup and nothing to report.
        const SetupReading again = ReadSetup(SetupText(reading.setup, kChoices), kChoices);
        EXPECT_EQ(again.setup, reading.setup);
        EXPECT_TRUE(again.problems.empty());
    }
}

}  // namespace
}  // namespace hirei
