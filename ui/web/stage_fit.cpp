/*
 * Fits the page to the viewport in one of two arrangements, chosen by width, and returns the
 * scales at which the stage and pane are then shown. Arrange comes first, as the deck's height is
 * measured in the arrangement it sets. Positions are CSS pixels, rounded so that they fall on
 * whole device pixels.
 */
#include "ui/web/stage_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/stage_scale.h"
#include "core/track.h"

using emscripten::val;

namespace hirei::web {

namespace {

std::string Px(double v) { return std::to_string(v) + "px"; }

// With translate written before scale, left and top are not multiplied by factor.
void Place(const val& element, double left, double top, double factor) {
    element["style"].set("transform",
                         val("translate(" + Px(left) + ", " + Px(top) + ") scale(" + std::to_string(factor) + ")"));
}

// The rows of the stage the narrow arrangement shows: the scene and the
// board, down to the last row the pen reaches, without the panels.
constexpr int kSceneRows = kBoardBottom + 2;

}  // namespace

PageScales FitPage(PageElements& page) {
    // The layout viewport: what a mobile browser shows at zoom 1, without
    // any pinch zoom the visual viewport may have left.
    const val root = val::global("document")["documentElement"];
    const double width = root["clientWidth"].as<double>();
    const double height = root["clientHeight"].as<double>();
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    const bool with_graph = !page.graph["hidden"].as<bool>();
    // At ratio 1.5, 10.5 CSS pixels are 15.75 device pixels, so the result is 16 / 1.5, about
    // 10.67.
    const auto device_whole = [ratio](double css) { return std::round(css * ratio) / ratio; };
    const bool narrow = width < kNarrowViewport;
    Arrange(page, narrow);
    if (narrow) {
        const double factor = width / kStageWidth;
        const double scene = device_whole(kSceneRows * factor);
        page.stage["style"].set("height", Px(kSceneRows));
        Place(page.stage, 0, 0, factor);
        // The limit is set before offsetHeight is read, so the room left for the pane allows for a
        // deck cut to it.
        page.deck["style"].set("maxHeight", Px(std::max(0.0, height - scene)));
        const double deck = page.deck["offsetHeight"].as<double>();
        const double room = std::max(0.0, height - scene - deck);
        const double pane = std::min(width / kGraphWidth, room / kStageHeight);
        if (with_graph && pane > 0) Place(page.graph, device_whole((width - kGraphWidth * pane) / 2), scene, pane);
        // Without room pane is 0 and the graph is not placed; the floor of 0.01 still keeps its
        // scale above zero.
        return {factor * ratio, std::max(pane, 0.01) * ratio};
    }
    // The narrow arrangement may have left its shortened height on the stage.
    page.stage["style"].call<void>("removeProperty", val("height"));
    const GraphArea area = AreaWith(GraphPlaceFor(width, height));
    const StageFit fit = with_graph ? FitArea(width, height, area.width, area.height) : FitStage(width, height);
    const double left = device_whole(fit.left);
    const double top = device_whole(fit.top);
    Place(page.stage, left, top, fit.factor);
    if (with_graph) {
        Place(page.graph, device_whole(left + area.pane_left * fit.factor),
              device_whole(top + area.pane_top * fit.factor), fit.factor);
    }
    return {fit.factor * ratio, fit.factor * ratio};
}

}  // namespace hirei::web
