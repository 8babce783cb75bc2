#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/drawing_record.h"
#include "core/port.h"

namespace hirei::web {

// The canvas under the stage's elements, at the device's resolution: stage
// pixel edges map to whole device pixels by one rounding, shared by drawing,
// erasing and repainting, so that a white fill covers exactly what a fill
// in colour painted, at every scale.
class StageCanvas {
public:
    explicit StageCanvas(const emscripten::val& canvas);

    // Device pixels per stage pixel. A new scale resizes the canvas and
    // paints the record again.
    void SetScale(double device_scale);

    void Segment(float x, float y, float dx, float dy, Colour colour);
    // In black, or in a palette colour.
    void Print(float x, float y, const std::string& text, std::optional<Colour> colour = std::nullopt);
    void FillRect(StageRect rect, Colour colour);
    // A print's advance in stage pixels.
    float PrintWidth(const std::string& text) const;

    // Hands the fills queued since the last call to the canvas; the page
    // shows them only when the browser runs, so the port calls this before
    // it lets the browser run.
    void Flush();

private:
    void QueueFill(StageRect rect, Colour colour);
    void PaintText(float x, float y, const std::string& text, Colour colour);
    int DeviceEdge(int stage_pixel) const;

    emscripten::val canvas_;
    emscripten::val context_ = emscripten::val::undefined();
    double scale_ = 1.0;
    std::string font_family_;
    // The top of a printed text's em box to its baseline, in stage pixels.
    double ascent_ = 0;
    DrawingRecord record_;
    // The pen's stamps of one segment, and device rectangles gathered for
    // one call to the canvas.
    std::vector<StageRect> stamps_;
    std::vector<int> device_rects_;
    Colour queued_colour_ = Colour::White;
};

}  // namespace hirei::web
