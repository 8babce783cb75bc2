#include "ui/web/stage_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/stage_scale.h"

using emscripten::val;

namespace hirei::web {

double FitStageToViewport(const val& stage) {
    val window = val::global("window");
    const double width = window["innerWidth"].as<double>();
    const double height = window["innerHeight"].as<double>();
    const double ratio = window["devicePixelRatio"].as<double>();
    const StageFit fit = FitStage(width, height);
    // Below the smallest scale the stage overflows; it then starts at the
    // corner and the page scrolls.
    const double left = std::round(std::max(fit.left, 0.0) * ratio) / ratio;
    const double top = std::round(std::max(fit.top, 0.0) * ratio) / ratio;
    stage["style"].set("transform", val("translate(" + std::to_string(left) + "px, " + std::to_string(top) +
                                        "px) scale(" + std::to_string(fit.factor) + ")"));
    return fit.factor * ratio;
}

}  // namespace hirei::web
