/*
 * Checks the beam's five rays and its frame wait through a recording port, which logs each drawing
 * call and keeps its own clock and pump count. Tests that compare rays first place the trains,
 * then clear the log so that only the beam's entries remain.
 */
#include "scene/beam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/recording_port.h"

namespace hirei {
namespace {

using testing::RecordingPort;

std::vector<std::string> Rays(const RecordingPort& s) { return s.Entries("seg "); }

// The rays start at 25, 175: the picture's left of -100 plus 125, and its top of 136 plus 39. The
// last log entry must be a pump, so the wait follows the drawing.
TEST(Beam, EastFanOpensRightOfTheEastTrainFromLeftPlus125AndWaitsOneFrame) {
    RecordingPort s;
    FrameSchedule frames;
    s.SetPictureLeft(Picture::EastTrain, -100);
    s.SetPictureTop(Picture::EastTrain, 136);
    s.ClearLog();
    DrawBeam(s, frames, Direction::East, 10);
    EXPECT_EQ(Rays(s), (std::vector<std::string>{"seg 25 175 23 -4 14", "seg 25 175 24 -2 14", "seg 25 175 25 0 14",
                                                 "seg 25 175 24 2 14", "seg 25 175 23 4 14"}));
    EXPECT_GE(s.pumps, 1);
    EXPECT_EQ(s.log.back().rfind("pump", 0), 0u);
}

// The start is 977 - 2 = 975, and the horizontal offsets are the east fan's with the sign turned.
TEST(Beam, WestFanOpensLeftOfTheWestTrainFromLeftMinus2) {
    RecordingPort s;
    FrameSchedule frames;
    s.SetPictureLeft(Picture::WestTrain, 977);
    s.SetPictureTop(Picture::WestTrain, 136);
    s.ClearLog();
    DrawBeam(s, frames, Direction::West, 10);
    EXPECT_EQ(Rays(s),
              (std::vector<std::string>{"seg 975 175 -23 -4 14", "seg 975 175 -24 -2 14", "seg 975 175 -25 0 14",
                                        "seg 975 175 -24 2 14", "seg 975 175 -23 4 14"}));
}

TEST(Beam, EraseIsTheSameFanInWhiteWithoutAWait) {
    RecordingPort s;
    FrameSchedule frames;
    s.SetPictureLeft(Picture::EastTrain, 377);
    s.SetPictureTop(Picture::EastTrain, 136);
    s.SetPictureLeft(Picture::WestTrain, 500);
    s.SetPictureTop(Picture::WestTrain, 136);
    for (Direction east : {Direction::East, Direction::West}) {
        s.ClearLog();
        DrawBeam(s, frames, east, 10);
        std::vector<std::string> drawn = Rays(s);
        s.ClearLog();
        EraseBeam(s, east);
        // The colour is the last two characters of an entry, so swapping 14 for 15 turns a drawn
        // ray into its erased form.
        for (std::string& ray : drawn) ray.replace(ray.size() - 2, 2, "15");
        EXPECT_EQ(Rays(s), drawn);
        EXPECT_EQ(s.log.size(), 5u) << "an erase neither waits nor pumps";
    }
}

// The last argument is the wait in milliseconds: 10 must move the port's clock by at least 10 and
// by less than 11.
TEST(Beam, EndsWithTheFrameWaitItIsGiven) {
    RecordingPort s;
    FrameSchedule frames;
    const double t0 = s.NowMs();
    DrawBeam(s, frames, Direction::East, 10);
    const double at_two = s.NowMs() - t0;
    const double t1 = s.NowMs();
    DrawBeam(s, frames, Direction::East, 1);
    const double at_twenty = s.NowMs() - t1;
    EXPECT_GE(at_two, 10);
    EXPECT_LT(at_two, 11);
    EXPECT_GE(at_twenty, 1);
    EXPECT_LT(at_twenty, 2);
}

TEST(Beam, ASpeedOfFortyOrANegativeOneDrawsWithoutPumping) {
    for (const char* speed : {"40", "-2", "100"}) {
        RecordingPort s;
        FrameSchedule frames;
        // The speed goes through the same conversion from text to wait as a typed one; a new port
        // each time starts the pump count afresh.
        DrawBeam(s, frames, Direction::East, FrameWaitMs(ReadNumber(speed)));
        EXPECT_EQ(s.pumps, 0) << speed;
    }
}

}  // namespace
}  // namespace hirei
