#pragma once

namespace hirei {

// The stage: the lesson's own 1000 x 509 pixels, shown at a zoom factor.
inline constexpr int kStageWidth = 1000;
inline constexpr int kStageHeight = 509;
// The graph pane, as tall as the stage, stands beside it when shown.
inline constexpr int kGraphWidth = 400;
inline constexpr double kSmallestZoom = 0.5;
inline constexpr double kLargestZoom = 4.0;

// A rectangle of stage pixels.
struct StageRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A zoom factor kept inside the range the stage can be shown at; anything
// that is not a number gives 1.
double ClampZoom(double factor);
// The zoom steps of the keys: 100, 125, 150, 200, 250 and 300 %. From any
// factor, the next step above or below it.
double ZoomIn(double factor);
double ZoomOut(double factor);
// The largest factor at which an area fits a screen of the given size,
// aspect kept, and the area's place centred on it. However small the
// screen, the area fits (a phone shows the stage at 0.39); a screen with no
// room gives a tiny factor, never zero.
struct StageFit {
    double factor;
    double left;
    double top;
};
StageFit FitArea(double screen_width, double screen_height, double area_width, double area_height);
// The stage's fit: FitArea of its 1000 x 509 pixels.
StageFit FitStage(double screen_width, double screen_height);
// Where the graph pane stands: right of the stage, or centred below it.
enum class GraphPlace { Right, Below };
// The pane's corner in stage pixels from the stage's corner, and the size
// of the stage and the pane together.
struct GraphArea {
    int pane_left;
    int pane_top;
    int width;
    int height;
};
GraphArea AreaWith(GraphPlace place);
// Below where that shows the two larger on the screen, as in portrait;
// right otherwise, as in landscape.
GraphPlace GraphPlaceFor(double screen_width, double screen_height);

// The screen pixel at which a stage coordinate starts when the stage is
// shown at factor: floor(coordinate * factor + 0.5). A stage pixel [x, x + 1)
// covers the screen pixels [StagePixel(x), StagePixel(x + 1)), so the
// pixels of adjacent stage pixels tile the screen without gaps or overlaps,
// and anything drawn and erased on the same stage pixels covers the same
// screen pixels at every factor.
int StagePixel(double coordinate, double factor);

}  // namespace hirei
