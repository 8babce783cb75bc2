#include "scene/beam.h"

#include <array>

#include "core/number_text.h"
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
void PaintFan(Port& s, Direction d, Colour colour) {
    const bool east = d == Direction::East;
    const Picture picture = TrainOf(d);
    const float sign = east ? 1.0f : -1.0f;
    for (const Ray& ray : kEastRays) {
        const float x = s.PictureLeft(picture) + static_cast<float>(east ? kEastBeamDx : kWestBeamDx);
        const float y = s.PictureTop(picture) + static_cast<float>(kBeamDy);
        s.Segment(x, y, sign * ray.dx, ray.dy, colour);
    }
}

}  // namespace

double Speed(const Port& s) { return ReadNumber(s.SpeedText()); }

void DrawBeam(Port& s, Direction d) {
    PaintFan(s, d, Colour::Yellow);
    WaitMs(s, FrameWaitMs(Speed(s)));
}

void EraseBeam(Port& s, Direction d) { PaintFan(s, d, Colour::White); }

}  // namespace hirei
