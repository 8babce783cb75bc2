/*
 * Works out how large the stage is shown and where it and the graph pane stand. The zoom functions
 * walk a fixed list of steps, while the fit functions derive a factor from the screen's size.
 * StagePixel then turns a stage coordinate into a screen pixel at such a factor. Nothing is stored
 * between calls.
 */
#include "core/stage_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hirei {
namespace {

// Keep these ascending: both searches stop at the first step that passes, and the two ends serve
// as the outermost steps.
constexpr std::array<double, 6> kZoomSteps = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
// Factors this close count as equal, so that 1.2500001 is on the step.
constexpr double kSameFactor = 1e-6;
// The factor of a screen with no room at all, or one not yet measured.
constexpr double kTinyFactor = 0.01;

}  // namespace

double ClampZoom(double factor) {
    // Tested first because std::clamp would hand a NaN straight back; an infinity gives 1 as well.
    if (!std::isfinite(factor)) return 1.0;
    return std::clamp(factor, kSmallestZoom, kLargestZoom);
}

double ZoomIn(double factor) {
    for (double step : kZoomSteps) {
        if (step > factor + kSameFactor) return step;
    }
    // Beyond the last step the factor never drops: 3.5 stays 3.5, and 5 comes down to 4.
    return std::max(ClampZoom(factor), kZoomSteps.back());
}

double ZoomOut(double factor) {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < factor - kSameFactor) return *it;
    }
    // Below the first step the factor never rises to it: 0.7 stays 0.7, while 0.3 is lifted to
    // 0.5.
    return std::min(ClampZoom(factor), kZoomSteps.front());
}

StageFit FitArea(double screen_width, double screen_height, double area_width, double area_height) {
    double factor = std::min(screen_width / area_width, screen_height / area_height);
    // Written as a negated test so that a NaN factor is caught too.
    if (!(factor >= kTinyFactor)) factor = kTinyFactor;
    // Half the spare room goes on each side: the stage on a 2000 x 1200 screen gets factor 2, left
    // 0 and top 91.
    return {factor, (screen_width - area_width * factor) / 2, (screen_height - area_height * factor) / 2};
}

GraphArea AreaWith(GraphPlace place) {
    if (place == GraphPlace::Below)
        return {(kStageWidth - kGraphWidth) / 2, kStageHeight, kStageWidth, 2 * kStageHeight};
    return {kStageWidth, 0, kStageWidth + kGraphWidth, kStageHeight};
}

GraphPlace GraphPlaceFor(double screen_width, double screen_height) {
    const auto factor = [&](GraphPlace place) {
        const GraphArea area = AreaWith(place);
        return std::min(screen_width / area.width, screen_height / area.height);
    };
    // A tie goes to Right. On a 390 x 844 screen Below gives 0.39 and Right about 0.28, so Below
    // wins.
    return factor(GraphPlace::Below) > factor(GraphPlace::Right) ? GraphPlace::Below : GraphPlace::Right;
}

StageFit FitStage(double screen_width, double screen_height) {
    return FitArea(screen_width, screen_height, kStageWidth, kStageHeight);
}

// Uses floor, since a bare cast would round negative coordinates toward zero and break the even
// tiling there.
int StagePixel(double coordinate, double factor) { return static_cast<int>(std::floor(coordinate * factor + 0.5)); }

}  // namespace hirei
