/*
 * Paints the five-ray fan at a train's front in yellow and takes it away by painting the same rays
 * in white. Erasing covers the drawn fan only while the picture stands where it was drawn, so
 * erase before moving the train.
 */
#include "scene/beam.h"

#include <array>

#include "core/track.h"
#include "scene/frame_wait.h"

namespace hirei {
namespace {

struct Ray {
    float dx;
    float dy;
};

constexpr std::array<Ray, 5> kEastRays{{{23, -4}, {24, -2}, {25, 0}, {24, 2}, {23, 4}}};

// Each ray reads the picture's place anew, as the fan is drawn ray by ray.
void PaintFan(Port& port, Direction d, Colour colour) {
    const bool east = d == Direction::East;
    const Picture picture = TrainOf(d);
    // The rays are listed for the eastbound train; going west mirrors dx only, so {23, -4} becomes
    // {-23, -4}.
    const float sign = east ? 1.0f : -1.0f;
    for (const Ray& ray : kEastRays) {
        const float x = port.PictureLeft(picture) + static_cast<float>(east ? kEastBeamDx : kWestBeamDx);
        const float y = port.PictureTop(picture) + static_cast<float>(kBeamDy);
        port.Segment(x, y, sign * ray.dx, ray.dy, colour);
    }
}

}  // namespace

void DrawBeam(Port& port, FrameSchedule& frames, Direction d, double wait_ms) {
    PaintFan(port, d, Colour::Yellow);
    WaitMs(port, frames, wait_ms);
}

void EraseBeam(Port& port, Direction d) { PaintFan(port, d, Colour::White); }

}  // namespace hirei
