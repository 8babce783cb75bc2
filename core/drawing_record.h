#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/port.h"
#include "core/stage_scale.h"

namespace hirei {

// What the lesson has drawn on the stage, kept so that a front-end can paint
// it afresh at another resolution (a zoom, a resize, full screen, another
// device-pixel ratio). Pen fills are kept per stage pixel and prints as a
// list; a print whose every pixel was painted over later is forgotten, so the
// record stays as small as what is visible, however long the lesson runs.
class DrawingRecord {
public:
    struct Printed {
        float x;
        float y;
        std::string text;
        // The stage pixels its glyphs can reach.
        StageRect ink;
        std::uint32_t order;
        // A palette colour, or nothing for the front-end's print colour.
        std::optional<Colour> colour;
    };

    DrawingRecord(int width, int height);

    // An opaque fill in a palette colour; the part outside the stage is dropped.
    void Fill(StageRect rect, Colour colour);
    void Print(float x, float y, std::string text, StageRect ink, std::optional<Colour> colour = std::nullopt);

    // Hands everything still visible to fill and print in drawing order, as
    // horizontal runs of one colour; white over nothing earlier is left out.
    void Replay(const std::function<void(StageRect, Colour)>& fill,
                const std::function<void(const Printed&)>& print) const;

    // The prints still kept: those not yet painted over entirely.
    std::size_t PrintCount() const { return prints_.size(); }

private:
    bool PaintedOverSince(const StageRect& ink, std::uint32_t order) const;

    int width_;
    int height_;
    // Per pixel: 0 where the pen never came, else the palette number + 1.
    std::vector<std::uint8_t> colour_;
    // Per pixel: how many prints had been made when the pen last came.
    std::vector<std::uint32_t> order_;
    std::vector<Printed> prints_;
    // A rectangle that holds the ink of every kept print.
    StageRect prints_reach_;
    std::uint32_t prints_made_ = 0;
};

}  // namespace hirei
