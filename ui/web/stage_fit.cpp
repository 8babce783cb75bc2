#include "ui/web/stage_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/stage_scale.h"

using emscripten::val;

namespace hirei::web {

namespace {

void Place(const val& element, double left, double top, double factor) {
    element["style"].set("transform", val("translate(" + std::to_string(left) + "px, " + std::to_string(top) +
                                          "px) scale(" + std::to_string(factor) + ")"));
}

}  // namespace

double FitStageToViewport(const val& stage, const val& graph) {
    val window = val::global("window");
    const double width = window["innerWidth"].as<double>();
    const double height = window["innerHeight"].as<double>();
    const double ratio = window["devicePixelRatio"].as<double>();
    const bool with_graph = !graph["hidden"].as<bool>();
    const GraphArea area = AreaWith(GraphPlaceFor(width, height));
    const StageFit fit = with_graph ? FitArea(width, height, area.width, area.height) : FitStage(width, height);
    // Below the smallest scale the stage overflows; it then starts at the
    // corner and the page scrolls.
    const auto device_whole = [ratio](double css) { return std::round(std::max(css, 0.0) * ratio) / ratio; };
    const double left = device_whole(fit.left);
    const double top = device_whole(fit.top);
    Place(stage, left, top, fit.factor);
    if (with_graph) {
        Place(graph, device_whole(left + area.pane_left * fit.factor), device_whole(top + area.pane_top * fit.factor),
              fit.factor);
    }
    return fit.factor * ratio;
}

}  // namespace hirei::web
