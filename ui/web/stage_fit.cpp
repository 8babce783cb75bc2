/*
 * Turns the viewport's size into one scale factor and writes it, with a rounded corner, as a CSS
 * transform on each shown canvas area. Nothing is kept between calls, so a changed viewport, pixel
 * ratio or hidden flag takes effect only at the next call.
 */
#include "ui/web/stage_fit.h"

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
    // The layout viewport: what a mobile browser shows at zoom 1, without
    // any pinch zoom the visual viewport may have left.
    const val root = val::global("document")["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double height = root["clientHeight"].as<double>();
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    const bool with_graph = !graph["hidden"].as<bool>();
    const GraphArea area = AreaWith(GraphPlaceFor(width, height));
    const StageFit fit = with_graph ? FitArea(width, height, area.width, area.height) : FitStage(width, height);
    // At ratio 1.5, 10.5 CSS pixels are 15.75 device pixels, rounded to 16 and returned as about
    // 10.67.
    const auto device_whole = [ratio](double css) { return std::round(css * ratio) / ratio; };
    const double left = device_whole(fit.left);
    const double top = device_whole(fit.top);
    Place(stage, left, top, fit.factor);
    if (with_graph) {
        // Offsets start from the stage's rounded corner and are rounded again, since scaling can
        // leave a fraction.
        Place(graph, device_whole(left + area.pane_left * fit.factor), device_whole(top + area.pane_top * fit.factor),
              fit.factor);
    }
    return fit.factor * ratio;
}

}  // namespace hirei::web
