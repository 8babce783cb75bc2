#pragma once

#include <QRect>
#include <QSize>

#include <cstddef>

#include "bench/floor_figures.h"

namespace hirei::bench {

// What the floor moves: a box of the train's size on a widget of the
// stage's size, both in screen pixels, at the run's period.
struct BoxFloorPlan {
    double period_ms = 0;
    std::size_t frames = 0;
    std::size_t samples = 0;
    QSize stage;
    QRect box;
};

// The window's floor: a bare widget of the stage's size, shown on the
// platform the window is on, that moves the box one pixel to the right a
// frame (back to the left edge at the right one). Each frame sleeps on the
// frame wait's timer to a deadline one period after the last, asks for a
// repaint of the changed rectangle with update(), and makes one pass of the
// event loop, in which the widget's paintEvent fills that rectangle. That
// is the least a Qt program does to show the train's motion on this
// machine: the toolkit's paint, its flush to the screen and one wake-up a
// frame. The widget is shown, settled for a few frames, measured and
// closed again.
FloorFigures MeasureMovingBoxFloor(const BoxFloorPlan& plan, const FloorClocks& clocks);

}  // namespace hirei::bench
