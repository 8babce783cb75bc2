/*
 * Paints the stage on a 2D canvas at the device's scale and keeps its fills and prints in a
 * record, so that a change of scale can paint them all again. Callers give stage pixels, which
 * DeviceEdge turns into device pixels. Fills of one colour gather in device_rects_ until another
 * colour, a text or a call to Flush sends them out together. Text goes straight to the canvas, so
 * the fills queued before it are flushed first and stay beneath it.
 */
#include "ui/web/stage_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/segment_raster.h"
#include "core/stage_scale.h"
#include "layout/layout.h"
#include "ui/web/css_colour.h"

using emscripten::val;

namespace hirei::web {
namespace {

// Glyphs of a bold face can reach a pixel or two past their measured box.
constexpr int kInkMargin = 2;

// The pixels of the rectangles as rectangles that do not overlap: per row
// the merged spans, and a row whose one span is that of the row above joined
// to it.
std::vector<StageRect> UnionInRows(const std::vector<StageRect>& rects) {
    // An empty list has no front() to read below, and a single rectangle has nothing to overlap.
    if (rects.size() <= 1) return rects;
    int top = rects.front().top;
    int bottom = top;
    for (const StageRect& r : rects) {
        top = std::min(top, r.top);
        bottom = std::max(bottom, r.top + r.height);
    }
    std::vector<StageRect> runs;
    std::vector<std::pair<int, int>> spans;
    std::size_t runs_above = 0;
    for (int y = top; y < bottom; ++y) {
        spans.clear();
        for (const StageRect& r : rects) {
            if (y >= r.top && y < r.top + r.height) spans.emplace_back(r.left, r.left + r.width);
        }
        // In order of their left edges, each span need only be compared with the row's last run.
        std::sort(spans.begin(), spans.end());
        const std::size_t row_start = runs.size();
        for (const auto& [left, right] : spans) {
            // Spans that overlap or just touch become one run: 2 to 5 and 4 to 9 give left 2,
            // width 7. The test against row_start keeps a span from joining a run of the row
            // above.
            if (runs.size() > row_start && left <= runs.back().left + runs.back().width) {
                runs.back().width = std::max(runs.back().width, right - runs.back().left);
            } else {
                runs.push_back({left, y, right - left, 1});
            }
        }
        const std::size_t runs_here = runs.size() - row_start;
        // With one run in the row above, runs[row_start - 1] is that run. If rows 10 and 11 both
        // hold left 2, width 7, the first grows to height 2 and the second is dropped; runs_above
        // stays 1, so row 12 can join as well. An empty row sets it to 0 and ends the joining.
        if (runs_here == 1 && runs_above == 1) {
            StageRect& above = runs[row_start - 1];
            if (above.left == runs.back().left && above.width == runs.back().width) {
                ++above.height;
                runs.pop_back();
            }
        }
        runs_above = runs_here;
    }
    return runs;
}

}  // namespace

// Fills rectangles of device pixels given as (left, top, width, height)
// quadruples: one call for all the segments of one colour in a row, as a
// frame draws hundreds of stamps.
// clang-format off
EM_JS(void, FillDeviceRects, (const int* rects, int count, const char* colour), {
    const context = Module.stageContext;
    context.fillStyle = UTF8ToString(colour);
    const r = HEAP32.subarray(rects >> 2, (rects >> 2) + count * 4);
    for (let i = 0; i < r.length; i += 4) context.fillRect(r[i], r[i + 1], r[i + 2], r[i + 3]);
});
// clang-format on

StageCanvas::StageCanvas(const val& canvas) : canvas_(canvas), record_(kStageWidth, kStageHeight) {
    // The page's style names the faces once; the canvas prints in the same.
    font_family_ = val::global("getComputedStyle")(canvas_)["fontFamily"].as<std::string>();
    val options = val::object();
    options.set("alpha", false);
    options.set("willReadFrequently", true);
    context_ = canvas_.call<val>("getContext", val("2d"), options);
    // FillDeviceRects draws in the context stored here, so it must be set before SetScale paints.
    val::global("Module").set("stageContext", context_);
    SetScale(1.0);
}

// Edges are rounded, not widths, so neighbours meet without gap or overlap: at scale 1.5, stage
// pixels 1 and 2 cover device pixels 2 to 3 and 3 to 5.
int StageCanvas::DeviceEdge(int stage_pixel) const { return static_cast<int>(std::lround(stage_pixel * scale_)); }

void StageCanvas::SetScale(double device_scale) {
    scale_ = device_scale;
    // Setting a canvas's size clears it and resets its context, so the white ground, font and
    // baseline have to be set again after this.
    canvas_.set("width", DeviceEdge(kStageWidth));
    canvas_.set("height", DeviceEdge(kStageHeight));
    context_.set("fillStyle", val(CssColour(PaletteRgb(Colour::White))));
    context_.call<void>("fillRect", 0, 0, DeviceEdge(kStageWidth), DeviceEdge(kStageHeight));
    context_.set("font", val(std::string(kPrintFont.bold ? "bold " : "") + std::to_string(kPrintFont.pixels * scale_) +
                             "px " + font_family_));
    context_.set("textBaseline", val("alphabetic"));
    ascent_ = context_.call<val>("measureText", val(std::string("Ａ")))["fontBoundingBoxAscent"].as<double>() / scale_;
    // Rectangles still queued were rounded for the old scale; the record holds them too, so the
    // replay brings them back.
    device_rects_.clear();
    // The replay goes through QueueFill and PaintText, which do not record, so the record does not
    // grow. It needs the new font and ascent_ set above.
    record_.Replay(
        [this](StageRect r, Colour c) { QueueFill(r, c); },
        [this](const DrawingRecord::Printed& p) { PaintText(p.x, p.y, p.text, p.colour.value_or(Colour::Black)); });
    Flush();
}

void StageCanvas::QueueFill(StageRect r, Colour colour) {
    if (!device_rects_.empty() && colour != queued_colour_) Flush();
    queued_colour_ = colour;
    const int left = DeviceEdge(r.left);
    const int top = DeviceEdge(r.top);
    device_rects_.insert(device_rects_.end(),
                         {left, top, DeviceEdge(r.left + r.width) - left, DeviceEdge(r.top + r.height) - top});
}

void StageCanvas::Flush() {
    if (device_rects_.empty()) return;
    FillDeviceRects(device_rects_.data(), static_cast<int>(device_rects_.size() / 4),
                    CssColour(PaletteRgb(queued_colour_)).c_str());
    device_rects_.clear();
}

void StageCanvas::PaintText(float x, float y, const std::string& text, Colour colour) {
    Flush();
    context_.set("fillStyle", val(CssColour(PaletteRgb(colour))));
    // y is the top of the text, while the canvas wants its baseline: y 10 with ascent_ 12.4 at
    // scale 2 gives 44.8, rounded to 45.
    context_.call<void>("fillText", val(text), DeviceEdge(WholePixel(x)),
                        std::round((WholePixel(y) + ascent_) * scale_));
}

void StageCanvas::Segment(float x, float y, float dx, float dy, Colour colour) {
    stamps_.clear();
    RasterizeSegment(x, y, x + dx, y + dy, [this](int left, int top, int width, int height) {
        stamps_.push_back({left, top, width, height});
    });
    // The stamps of a slanting segment overlap; their union in runs of rows
    // is the same pixels in a tenth of the canvas calls.
    for (const StageRect& r : UnionInRows(stamps_)) {
        QueueFill(r, colour);
        record_.Fill(r, colour);
    }
}

float StageCanvas::PrintWidth(const std::string& text) const {
    return static_cast<float>(context_.call<val>("measureText", val(text))["width"].as<double>() / scale_);
}

void StageCanvas::FillRect(StageRect rect, Colour colour) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.left + rect.width, kStageWidth);
    const int bottom = std::min(rect.top + rect.height, kStageHeight);
    // A rectangle wholly outside the stage, or without area, is neither painted nor recorded.
    if (right <= left || bottom <= top) return;
    const StageRect clipped{left, top, right - left, bottom - top};
    QueueFill(clipped, colour);
    record_.Fill(clipped, colour);
}

void StageCanvas::Print(float x, float y, const std::string& text, std::optional<Colour> colour) {
    PaintText(x, y, text, colour.value_or(Colour::Black));
    val metrics = context_.call<val>("measureText", val(text));
    const double left = WholePixel(x) - metrics["actualBoundingBoxLeft"].as<double>() / scale_;
    const double right = WholePixel(x) + metrics["actualBoundingBoxRight"].as<double>() / scale_;
    const double baseline = WholePixel(y) + ascent_;
    const double top = baseline - metrics["actualBoundingBoxAscent"].as<double>() / scale_;
    const double bottom = baseline + metrics["actualBoundingBoxDescent"].as<double>() / scale_;
    // The box is rounded outwards before the margin is added: ink from 10.3 to 20.2 is recorded
    // from 8 to 23, a width of 15.
    const int ink_left = static_cast<int>(std::floor(left)) - kInkMargin;
    const int ink_top = static_cast<int>(std::floor(top)) - kInkMargin;
    record_.Print(x, y, text,
                  {ink_left, ink_top, static_cast<int>(std::ceil(right)) + kInkMargin - ink_left,
                   static_cast<int>(std::ceil(bottom)) + kInkMargin - ink_top},
                  colour);
}

}  // namespace hirei::web
