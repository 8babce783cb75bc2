#pragma once

#include "core/port.h"
#include "core/stage_scale.h"

namespace hirei {

// The track's geometry in window pixels: every place the scene and the
// lesson compute from.
inline constexpr int kPointA = 500;
inline constexpr int kPixelsPerMinute = 100;
inline constexpr int kTrainWidth = 123;
inline constexpr int kTrainHeight = 58;
// A picture standing on the track, and one parked below the window.
inline constexpr int kTrainTop = 136;
inline constexpr int kParkedTop = 600;
// The train's left edge at its start and once it has left the window.
inline constexpr int kEastStartX = -100;
inline constexpr int kWestStartX = 977;
inline constexpr int kEastGoneX = 1000;
inline constexpr int kWestGoneX = -130;
// The headlight beam starts just beyond the driving end, 39 rows down.
inline constexpr int kEastBeamDx = kTrainWidth + 2;
inline constexpr int kWestBeamDx = -2;
inline constexpr int kBeamDy = 39;
// The board spans the stage's width, rows kBoardTop to kBoardBottom.
inline constexpr int kBoardTop = 210;
inline constexpr int kBoardBottom = 400;
// The number line: its row, its ticks, the km labels under them, and the
// last row it and its labels reach.
inline constexpr int kTickTop = kBoardTop;
inline constexpr int kTickLength = 20;
inline constexpr int kNumberLineRow = kTickTop + kTickLength / 2;
inline constexpr int kKmLabelTop = 235;
inline constexpr int kNumberLineBottom = 260;
// The table: the minutes' row over the distances' row, a rule between them
// from kTableLeft across kTableWidth, and a rule after the row names at
// kTableHeadRight down to kTableBottom.
inline constexpr int kTableMinutesTop = 310;
inline constexpr int kTableRuleRow = 350;
inline constexpr int kTableDistanceTop = 360;
inline constexpr int kTableBottom = 390;
inline constexpr int kTableLeft = 5;
inline constexpr int kTableWidth = kStageWidth - 2 * kTableLeft;
inline constexpr int kTableHeadRight = 50;
// The row names: x over y.
inline constexpr int kMinutesNameX = 15;
inline constexpr int kDistanceNameX = 22;
inline constexpr int kDistanceNameTop = 355;
// Labels and table columns start this far left of the place they mark; the
// marks of minute 0, printed without a leading blank, this far.
inline constexpr int kMarkInset = 15;
inline constexpr int kZeroMarkInset = 7;

// A train picture standing on the track with its left edge at left.
constexpr StageRect TrainPlace(int left) { return {left, kTrainTop, kTrainWidth, kTrainHeight}; }

inline Picture TrainOf(Direction d) { return d == Direction::East ? Picture::EastTrain : Picture::WestTrain; }
inline Direction Opposite(Direction d) { return d == Direction::East ? Direction::West : Direction::East; }

// The front of the train: the driving end, which leads.
inline int FrontX(int train_x, Direction d) { return d == Direction::East ? train_x + kTrainWidth : train_x; }
// The km label under a minute's tick.
inline int KmLabelX(int train_x, Direction d) { return FrontX(train_x, d) - kMarkInset; }
// Westbound columns mirror the front about Ａ, so the table always fills
// to the right of Ａ.
inline int TableColumnX(int train_x, Direction d) {
    const int front = FrontX(train_x, d);
    return (d == Direction::East ? front : 2 * kPointA - front) - kMarkInset;
}

// The front's distance past Ａ in minutes, a fraction, negative before it.
double MinutesPastA(int train_x, Direction d);
// The whole minutes since the front passed Ａ, negative before it.
int MinuteOf(int train_x, Direction d);
// Whether the front stands on a whole minute's place.
bool OnWholeMinute(int train_x, Direction d);

}  // namespace hirei
