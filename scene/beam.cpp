#include "scene/beam.h"

#include <array>

#include "app/number_conversions.h"
#include "scene/frame_wait.h"

namespace hirei {
namespace {

struct Ray {
    float dx;
    float dy;
};

constexpr std::array<Ray, 5> kEastRays{{{23, -4}, {24, -2}, {25, 0}, {24, 2}, {23, 4}}};
constexpr float kEastAnchorDx = 125;
constexpr float kWestAnchorDx = -2;
constexpr float kAnchorDy = 39;

// Each ray reads the picture's place anew, as the fan is drawn ray by ray.
void PaintFan(RuntimeSurface& s, bool east, Colour colour) {
    const Picture picture = east ? Picture::Image3 : Picture::Image4;
    const float sign = east ? 1.0f : -1.0f;
    for (const Ray& ray : kEastRays) {
        const float x = s.PictureLeft(picture) + (east ? kEastAnchorDx : kWestAnchorDx);
        const float y = s.PictureTop(picture) + kAnchorDy;
        s.Segment(x, y, sign * ray.dx, ray.dy, colour);
    }
}

void DrawAndWait(RuntimeSurface& s, bool east) {
    PaintFan(s, east, Colour::Yellow);
    WaitMs(s, FrameWaitMs(Speed(s)));
}

}  // namespace

double Speed(const RuntimeSurface& s) { return ReadNumber(s.ComboText()); }

void DrawBeamEast(RuntimeSurface& s) { DrawAndWait(s, true); }
void EraseBeamEast(RuntimeSurface& s) { PaintFan(s, true, Colour::White); }
void DrawBeamWest(RuntimeSurface& s) { DrawAndWait(s, false); }
void EraseBeamWest(RuntimeSurface& s) { PaintFan(s, false, Colour::White); }

void DrawBeam(RuntimeSurface& s, bool east) { DrawAndWait(s, east); }
void EraseBeam(RuntimeSurface& s, bool east) { PaintFan(s, east, Colour::White); }

}  // namespace hirei
