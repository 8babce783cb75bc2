#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "core/graph_shape.h"
#include "core/port.h"

namespace hirei::web {

// The graph pane's canvas beside the stage, at the device's resolution. It
// keeps what was drawn since it was last cleared and paints it all again at
// a new scale, so the graph stays sharp however the page is fitted.
class GraphCanvas {
public:
    // font_family: the faces the page's texts are set in.
    GraphCanvas(const emscripten::val& canvas, std::string font_family);

    // Device pixels per pane pixel.
    void SetScale(double device_scale);

    void Clear();
    // Paints a shape above the others and keeps it.
    void Draw(GraphShape shape);

private:
    void Paint(const GraphShape& shape);
    void Blank();

    emscripten::val canvas_;
    emscripten::val context_ = emscripten::val::undefined();
    std::string font_family_;
    double scale_ = 1.0;
    std::vector<GraphShape> shapes_;
};

}  // namespace hirei::web
