#include "ui/web/stage_fit.h"

#include <cmath>
#include <string>

#include "core/stage_scale.h"

using emscripten::val;

namespace hirei::web {

double FitStageToViewport(const val& stage) {
    // The layout viewport: what a mobile browser shows at zoom 1, without
    // any pinch zoom the visual viewport may have left.
    const val root = val::global("document")["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double height = root["clientHeight"].as<double>();
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    const StageFit fit = FitStage(width, height);
    const double left = std::round(fit.left * ratio) / ratio;
    const double top = std::round(fit.top * ratio) / ratio;
    stage["style"].set("transform", val("translate(" + std::to_string(left) + "px, " + std::to_string(top) +
                                        "px) scale(" + std::to_string(fit.factor) + ")"));
    return fit.factor * ratio;
}

}  // namespace hirei::web
