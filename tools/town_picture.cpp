/*
 * Paints the town: flats, a house, a hall, a striped dome and three trees in a row inside a
 * rounded frame. DrawTown prepares the image and the clip, then calls one helper per building,
 * each with its position fixed in unscaled picture pixels. Later shapes cover earlier ones, so the
 * order of calls inside a helper decides what is hidden. The frame's outline comes last, over the
 * feet of the buildings.
 */
#include <QPainter>

#include "hand_drawn.h"
#include "palette.h"
#include "pictures.h"

namespace {

// Everything stands on the inside of the frame's bottom edge; shapes run a
// little below it and are clipped, so the frame line hides their feet.
constexpr double kGround = 117.0;

// Takes the four edges, not a width and height; DrawWindow converts from a size for its callers.
QPainterPath Box(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

void DrawWindow(HandDrawn& pen, double left, double top, double width, double height) {
    pen.Shape(Box(left, top, left + width, top + height), palette::kWindowBlue, palette::kFrameBrown, 1.0);
}

void DrawTree(HandDrawn& pen, double centre_x, double crown_y, double radius_x, double radius_y, const QColor& leaves) {
    // The trunk starts at the crown's centre and is drawn first, so the crown hides its upper end.
    // For the tree at 83 the crown ends at 86 + 13 = 99, and the trunk shows from there down.
    pen.Shape(Box(centre_x - 2.2, crown_y, centre_x + 2.2, kGround), palette::kTrunkBrown, palette::kFrameBrown, 1.2);
    QPainterPath crown;
    crown.addEllipse(QPointF(centre_x, crown_y), radius_x, radius_y);
    pen.Shape(crown, leaves, palette::kFrameBrown, 1.4);
}

void DrawFlats(HandDrawn& pen) {
    constexpr double left = 15.0;
    constexpr double right = 67.0;
    constexpr double top = 40.0;
    pen.Shape(Box(left, top, right, kGround), palette::kFlatsBeige, palette::kFrameBrown, 1.5);
    // The roof slab overlaps the wall by one pixel and so covers the wall's top line.
    pen.Shape(Box(left - 2.0, top - 3.0, right + 2.0, top + 1.0), palette::kFlatsBeige, palette::kFrameBrown, 1.3);
    for (int floor = 0; floor < 5; ++floor) {
        // Window tops run from 46 to 96 in steps of 12.5, so the lowest row ends at 102.5, just
        // clear of the door at 106. A sixth floor would run into the door.
        const double y = top + 6.0 + floor * 12.5;
        for (int column = 0; column < 4; ++column) {
            DrawWindow(pen, left + 5.0 + column * 11.5, y, 7.0, 6.5);
        }
    }
    pen.Shape(Box(36.0, 106.0, 46.0, kGround), palette::kDoorBrown, palette::kFrameBrown, 1.2);
}

void DrawHouse(HandDrawn& pen) {
    constexpr double left = 99.0;
    constexpr double right = 145.0;
    constexpr double eaves = 84.0;
    // The chimney comes before the roof, which hides its foot: at x = 138 the roof's slope is at
    // about y = 73.4, and the chimney ends at 74.
    pen.Shape(Box(132.0, 60.0, 138.0, 74.0), palette::kRoofRedBrown, palette::kFrameBrown, 1.2);
    pen.Shape(Box(left, eaves, right, kGround), palette::kHousePink, palette::kFrameBrown, 1.5);
    QPainterPath roof(QPointF(left - 5.0, eaves + 1.0));
    roof.lineTo((left + right) / 2.0, 58.0);
    roof.lineTo(right + 5.0, eaves + 1.0);
    roof.closeSubpath();
    pen.Shape(roof, palette::kRoofRedBrown, palette::kFrameBrown, 1.5);
    DrawWindow(pen, 105.0, 92.0, 10.0, 9.0);
    pen.Shape(Box(125.0, 96.0, 135.0, kGround), palette::kDoorBrown, palette::kFrameBrown, 1.2);
}

void DrawHall(HandDrawn& pen) {
    constexpr double left = 154.0;
    constexpr double right = 252.0;
    constexpr double top = 36.0;
    constexpr double middle = (left + right) / 2.0;
    pen.Shape(Box(left, top, right, kGround), palette::kCream, palette::kFrameBrown, 1.6);
    pen.Shape(Box(left - 2.0, top - 3.0, right + 2.0, top + 1.5), palette::kCream, palette::kFrameBrown, 1.3);
    for (int row = 0; row < 3; ++row) {
        const double y = top + 8.0 + row * 15.0;
        for (int column = 0; column < 6; ++column) {
            // The right-hand three columns move 2 pixels further, which widens the middle gap from
            // 6 to 8 pixels. The columns start at 161, 176, 191, 208, 223 and 238.
            const double x = left + 7.0 + column * 15.0 + (column >= 3 ? 2.0 : 0.0);
            DrawWindow(pen, x, y, 9.0, 9.0);
        }
    }
    // The entrance: a canopy over a pair of glass doors in the middle.
    pen.Shape(Box(middle - 15.0, 90.0, middle + 15.0, 94.0), palette::kRoofRedBrown, palette::kFrameBrown, 1.2);
    pen.Shape(Box(middle - 11.0, 94.0, middle + 11.0, kGround), palette::kWindowBlue, palette::kFrameBrown, 1.3);
    QPainterPath seam(QPointF(middle, 94.0));
    seam.lineTo(middle, kGround);
    pen.Stroke(seam, palette::kFrameBrown, 1.1);
}

// Needs the painter as well as the pen, because the stripes are plain fills clipped to the roof.
void DrawDome(HandDrawn& pen, QPainter& painter) {
    constexpr double left = 305.0;
    constexpr double right = 365.0;
    constexpr double eaves = 88.0;
    constexpr double rise = 26.0;
    pen.Shape(Box(left, eaves, right, kGround), palette::kCream, palette::kFrameBrown, 1.5);

    QPainterPath arch(QPointF(left - 3.0, eaves));
    // The rectangle holds a whole ellipse, twice the rise in height, of which only the upper half
    // is used. The arc starts at 180 degrees, the path's present point, and the negative sweep
    // goes clockwise over the top to the right eave.
    arch.arcTo(QRectF(left - 3.0, eaves - rise, right - left + 6.0, rise * 2.0), 180.0, -180.0);
    arch.closeSubpath();
    const QPainterPath roof = pen.Wobbled(arch);
    painter.fillPath(roof, palette::kCream);
    painter.save();
    // IntersectClip narrows the town frame's clip instead of replacing it, and the restore below
    // brings that clip back for the outline and windows.
    painter.setClipPath(roof, Qt::IntersectClip);
    // Nine stripes share the 66 pixel roof, each about 7.3 wide. Painting the odd ones from 1 to 7
    // leaves cream at both edges.
    const double stripe = (right - left + 6.0) / 9.0;
    for (int i = 1; i < 9; i += 2) {
        painter.fillRect(QRectF(left - 3.0 + i * stripe, eaves - rise, stripe, rise), palette::kRoofRedBrown);
    }
    painter.restore();
    pen.Trace(roof, palette::kFrameBrown, 1.5);

    for (int i = 0; i < 3; ++i) {
        DrawWindow(pen, left + 7.0 + i * 17.0, 95.0, 12.0, 9.0);
    }
}

}  // namespace

QImage DrawTown(int scale) {
    QImage image(380 * scale, 118 * scale, QImage::Format_RGB32);
    image.fill(palette::kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    HandDrawn pen(painter, 0x70a1u, 0.9);

    QPainterPath frame;
    // The frame's bottom edge is at 115, so walls that run down to kGround pass it by 2 pixels
    // before the clip cuts them.
    frame.addRoundedRect(QRectF(3.0, 3.0, 374.0, 112.0), 13.0, 13.0);
    const QPainterPath border = pen.Wobbled(frame);
    painter.fillPath(border, palette::kSkyBlue);

    painter.setClipPath(border);
    DrawFlats(pen);
    DrawTree(pen, 83.0, 86.0, 11.0, 13.0, palette::kLeafGreen);
    DrawHouse(pen);
    DrawHall(pen);
    DrawTree(pen, 267.0, 84.0, 10.0, 14.0, palette::kDarkLeafGreen);
    DrawTree(pen, 288.0, 90.0, 10.0, 11.0, palette::kLeafGreen);
    DrawDome(pen, painter);
    painter.setClipping(false);

    pen.Trace(border, palette::kFrameBrown, 2.4);
    return image;
}
