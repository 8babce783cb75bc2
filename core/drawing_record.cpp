/*
 * Keeps a drawing as two per-pixel grids, the last colour and the print count at that moment,
 * beside a list of prints, and paints it again from these. The running print count is the shared
 * clock: a print raises it and takes the new value, and later fills stamp it on their pixels, so
 * comparing the two numbers tells which came last. Fills also drop prints they have finished
 * covering. Replay turns the stamps back into layers between the kept prints, which relies on the
 * list staying in ascending order.
 */
#include "core/drawing_record.h"

#include <algorithm>

namespace hirei {
namespace {

// A rectangle wholly outside comes back with zero width or height, which callers test for. Left -3
// with width 10 becomes left 0 with width 7.
StageRect Clipped(StageRect r, int width, int height) {
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min(r.left + r.width, width);
    const int bottom = std::min(r.top + r.height, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Edges are half-open, so rectangles that merely touch do not overlap.
bool Overlap(const StageRect& a, const StageRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The smallest rectangle holding both; an empty one holds nothing.
StageRect Union(const StageRect& a, const StageRect& b) {
    // Without this an empty box at the origin would stretch the result to (0, 0). Just a is
    // tested, so b must not be empty; both callers pass visible ink.
    if (a.width == 0 || a.height == 0) return b;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

DrawingRecord::DrawingRecord(int width, int height)
    : width_(width),
      height_(height),
      colour_(static_cast<std::size_t>(width) * height, 0),
      order_(static_cast<std::size_t>(width) * height, 0) {}

void DrawingRecord::Fill(StageRect rect, Colour colour) {
    const StageRect r = Clipped(rect, width_, height_);
    if (r.width == 0 || r.height == 0) return;
    const auto value = static_cast<std::uint8_t>(static_cast<int>(colour) + 1);
    for (int y = r.top; y < r.top + r.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width_;
        std::fill_n(colour_.begin() + static_cast<std::ptrdiff_t>(row + r.left), r.width, value);
        std::fill_n(order_.begin() + static_cast<std::ptrdiff_t>(row + r.left), r.width, prints_made_);
    }
    // Most fills, such as the beam's every frame, lie away from every print.
    if (!Overlap(prints_reach_, r)) return;
    // The grids must already hold this fill, because PaintedOverSince reads them.
    const std::size_t kept = prints_.size();
    std::erase_if(prints_, [&](const Printed& p) { return Overlap(p.ink, r) && PaintedOverSince(p.ink, p.order); });
    if (prints_.size() == kept) return;
    // Removal can shrink the reach, which Union cannot do, so it is rebuilt from the remaining
    // prints.
    prints_reach_ = {};
    for (const Printed& p : prints_) prints_reach_ = Union(prints_reach_, p.ink);
}

void DrawingRecord::Print(float x, float y, std::string text, StageRect ink, std::optional<Colour> colour) {
    const StageRect visible = Clipped(ink, width_, height_);
    // Counting comes first, so a print's order exceeds the stamp of earlier fills and equals that
    // of fills directly after it. An invisible print still counts, and the gap it leaves in the
    // orders is harmless.
    ++prints_made_;
    if (visible.width == 0 || visible.height == 0) return;
    prints_.push_back({x, y, std::move(text), visible, prints_made_, colour});
    prints_reach_ = Union(prints_reach_, visible);
}

// Rows are cleared from the top down, so the bottom row is the last to be
// covered: looking there first settles most calls at once.
bool DrawingRecord::PaintedOverSince(const StageRect& ink, std::uint32_t order) const {
    for (int y = ink.top + ink.height - 1; y >= ink.top; --y) {
        const std::size_t row = static_cast<std::size_t>(y) * width_;
        for (int x = ink.left; x < ink.left + ink.width; ++x) {
            if (colour_[row + x] == 0 || order_[row + x] < order) return false;
        }
    }
    return true;
}

void DrawingRecord::Replay(const std::function<void(StageRect, Colour)>& fill,
                           const std::function<void(const Printed&)>& print) const {
    // A pixel's layer is the number of kept prints made before the pen last
    // came there: layer k is painted after print k - 1 and before print k.
    const auto layer_of = [&](std::uint32_t order) {
        // With kept prints of orders 2 and 5, stamp 1 gives layer 0, stamps 2 to 4 give layer 1,
        // and 5 or more gives layer 2.
        return static_cast<std::size_t>(
            std::upper_bound(prints_.begin(), prints_.end(), order,
                             [](std::uint32_t o, const Printed& p) { return o < p.order; }) -
            prints_.begin());
    };
    struct Run {
        StageRect rect;
        Colour colour;
    };
    std::vector<std::vector<Run>> layers(prints_.size() + 1);
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width_;
        int x = 0;
        while (x < width_) {
            const std::uint8_t value = colour_[row + x];
            const std::size_t layer = value == 0 ? 0 : layer_of(order_[row + x]);
            int end = x + 1;
            while (end < width_ && colour_[row + end] == value &&
                   (value == 0 || layer_of(order_[row + end]) == layer)) {
                ++end;
            }
            const auto colour = static_cast<Colour>(value - 1);
            // White above a kept print must stay, since it may hide part of that print.
            if (value != 0 && !(layer == 0 && colour == Colour::White)) {
                layers[layer].push_back({{x, y, end - x, 1}, colour});
            }
            x = end;
        }
    }
    // There is one more layer than prints: the last holds fills made after the final kept print.
    for (std::size_t k = 0; k < layers.size(); ++k) {
        for (const Run& run : layers[k]) fill(run.rect, run.colour);
        if (k < prints_.size()) print(prints_[k]);
    }
}

}  // namespace hirei
