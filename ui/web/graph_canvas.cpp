/*
 * Paints lines, dots and texts on the graph pane's 2D canvas and keeps a list of them, since a
 * canvas remembers only pixels. Draw paints a shape at once and appends it; SetScale resizes the
 * bitmap, which erases it, then blanks it and replays the list in drawing order. The paint
 * functions reach the context through Module.graphContext, which the constructor must set before
 * the first shape is painted.
 */
#include "ui/web/graph_canvas.h"

#include <emscripten.h>

#include <cmath>
#include <utility>

#include "core/colour.h"
#include "core/stage_scale.h"
#include "ui/web/css_colour.h"

using emscripten::val;

namespace hirei::web {
namespace {

const char* CanvasAlign(Align align) {
    switch (align) {
        case Align::Centre: return "center";
        case Align::Right: return "right";
        case Align::Left: break;
    }
    return "left";
}

}  // namespace

// One call into the page a shape, as a run adds a point every frame. The
// context is scaled to pane pixels, whose whole coordinates are pixel
// centres.
// clang-format off
EM_JS(void, PaintGraphLine, (double x, double y, double dx, double dy, double width, const char* colour), {
    const context = Module.graphContext;
    context.strokeStyle = UTF8ToString(colour);
    context.lineWidth = width;
    context.beginPath();
    context.moveTo(x + 0.5, y + 0.5);
    context.lineTo(x + dx + 0.5, y + dy + 0.5);
    context.stroke();
});
EM_JS(void, PaintGraphDot, (double x, double y, double diameter, const char* colour), {
    const context = Module.graphContext;
    context.fillStyle = UTF8ToString(colour);
    context.beginPath();
    context.arc(x + 0.5, y + 0.5, diameter / 2, 0, 2 * Math.PI);
    context.fill();
});
// The alignment decides whether x is the text's left end, middle or right end; y is its vertical
// middle. The font size is in pane pixels, as the context's transform enlarges it too.
EM_JS(void, PaintGraphText, (double x, double y, double size, const char* align, const char* text, const char* family, const char* colour), {
    const context = Module.graphContext;
    context.fillStyle = UTF8ToString(colour);
    context.font = size + "px " + UTF8ToString(family);
    context.textAlign = UTF8ToString(align);
    context.textBaseline = "middle";
    context.fillText(UTF8ToString(text), x + 0.5, y + 0.5);
});
// clang-format on

GraphCanvas::GraphCanvas(const val& canvas, std::string font_family)
    : canvas_(canvas), font_family_(std::move(font_family)) {
    val options = val::object();
    options.set("alpha", false);
    // Kept in memory, as the stage's canvas: WebKit would otherwise draw it
    // through its GL compositor every frame.
    options.set("willReadFrequently", true);
    context_ = canvas_.call<val>("getContext", val("2d"), options);
    val::global("Module").set("graphContext", context_);
    SetScale(1.0);
}

void GraphCanvas::SetScale(double device_scale) {
    scale_ = device_scale;
    // Assigning a size clears the bitmap and resets the context's state, even if the size is
    // unchanged, so Blank must follow. The bitmap needs whole pixels: 301 at a scale of 1.5 is
    // 451.5, rounded to 452.
    canvas_.set("width", std::lround(kGraphWidth * scale_));
    canvas_.set("height", std::lround(kStageHeight * scale_));
    Blank();
    for (const GraphShape& shape : shapes_) Paint(shape);
}

// The fill runs under the identity transform because the canvas's width and height are device
// pixels. The scale is set again afterwards, ready for shapes in pane pixels. Without the fill, a
// resized canvas with no alpha would be black.
void GraphCanvas::Blank() {
    context_.call<void>("setTransform", 1, 0, 0, 1, 0, 0);
    context_.set("fillStyle", val("#ffffff"));
    context_.call<void>("fillRect", 0, 0, canvas_["width"], canvas_["height"]);
    context_.call<void>("setTransform", scale_, 0, 0, scale_, 0, 0);
    context_.set("lineCap", val("butt"));
}

void GraphCanvas::Clear() {
    shapes_.clear();
    Blank();
}

void GraphCanvas::Draw(GraphShape shape) {
    // Painting comes first, as the move below may leave the shape's text empty.
    Paint(shape);
    shapes_.push_back(std::move(shape));
}

// The shape's size means a line's width, a dot's diameter or a text's font size.
void GraphCanvas::Paint(const GraphShape& shape) {
    switch (shape.kind) {
        case GraphShape::Kind::Line:
            PaintGraphLine(shape.x, shape.y, shape.dx, shape.dy, shape.size,
                           CssColour(PaletteRgb(shape.colour)).c_str());
            break;
        case GraphShape::Kind::Dot:
            PaintGraphDot(shape.x, shape.y, shape.size, CssColour(PaletteRgb(shape.colour)).c_str());
            break;
        case GraphShape::Kind::Text:
            PaintGraphText(shape.x, shape.y, shape.size, CanvasAlign(shape.align), shape.text.c_str(),
                           font_family_.c_str(), CssColour(PaletteRgb(shape.colour)).c_str());
            break;
    }
}

}  // namespace hirei::web
