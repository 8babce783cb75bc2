/*
 * Paints the railcar seen from the side, with its driving end on the right. DrawTrainEast works
 * from back to front: underframe, bogies and pantograph, then the body fill and stripe, then
 * windows and doors, and last the body outline and headlight. The body path is wobbled once and
 * reused for the fill, the stripe's clip, the windscreen and the outline, so these follow the same
 * edge. A change of order would change what covers what.
 */
#include <QPainter>

#include "hand_drawn.h"
#include "palette.h"
#include "pictures.h"

namespace {

// Car body, in picture pixels. The driving end is on the right; the rear
// end on the left. Rows 55 to 57 are covered by the track, so the wheels
// reach down to row 56 and stand on it.
constexpr double kRear = 2.5;
constexpr double kFront = 121.5;
constexpr double kRoof = 15.0;
// An x coordinate, where the roof ends and the nose begins; kNoseFoot is a y coordinate, where the
// curve meets the upright front.
constexpr double kNoseTop = 101.0;
constexpr double kNoseFoot = 30.0;
constexpr double kFloor = 47.0;
constexpr double kStripeTop = 32.0;
constexpr double kStripeBottom = 36.0;
constexpr QPointF kHeadlight{120.0, 39.5};
constexpr double kWheelRadius = 4.3;
// With the radius, the wheels reach 52 + 4.3 = 56.3, which is inside row 56.
constexpr double kWheelCentreY = 52.0;

constexpr double kOutline = 1.4;

QPainterPath Box(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath BodyOutline() {
    QPainterPath body(QPointF(kRear, kFloor));
    body.lineTo(kRear, kRoof + 4.0);
    // The corner point itself is the control point, which rounds the rear of the roof over 4
    // pixels.
    body.quadTo(kRear, kRoof, kRear + 4.0, kRoof);
    body.lineTo(kNoseTop, kRoof);
    // The cab front leans back from the headlight to the roof.
    body.cubicTo(QPointF(110.0, kRoof), QPointF(kFront, kNoseFoot - 8.0), QPointF(kFront, kNoseFoot));
    body.lineTo(kFront, kFloor);
    body.closeSubpath();
    return body;
}

void DrawPantograph(HandDrawn& pen) {
    constexpr double middle = 58.0;
    constexpr double head = 3.0;
    pen.Shape(Box(middle - 8.0, kRoof - 2.5, middle + 8.0, kRoof), palette::kUnderGrey, palette::kTrainInk, 1.0);
    QPainterPath frame(QPointF(middle, kRoof - 2.5));
    frame.lineTo(middle - 6.5, 8.5);
    frame.lineTo(middle, head + 0.5);
    frame.lineTo(middle + 6.5, 8.5);
    frame.closeSubpath();
    // Starts a second, separate line for the contact head, whose ends droop by 1.8 pixels; the
    // diamond below it is already closed.
    frame.moveTo(middle - 11.0, head + 1.8);
    frame.lineTo(middle - 9.0, head);
    frame.lineTo(middle + 9.0, head);
    frame.lineTo(middle + 11.0, head + 1.8);
    pen.Trace(frame, palette::kTrainInk, 1.3);
}

void DrawWindows(HandDrawn& pen, const QPainterPath& body) {
    constexpr double top = 20.0;
    constexpr double bottom = 29.0;
    // The gaps leave room for the doors, which DrawDoors puts at 21 to 31 and 82 to 92.
    for (const double left : {7.0, 35.0, 50.0, 65.0}) {
        pen.Shape(Box(left, top, left + 11.0, bottom), palette::kTrainGlass, palette::kTrainInk, 1.1);
    }
    pen.Shape(Box(95.0, top, 102.0, bottom), palette::kTrainGlass, palette::kTrainInk, 1.1);
    // Windscreen: the cab front moved a little inwards, so it follows the
    // slope of the nose.
    const QPainterPath screen = Box(106.0, top - 2.0, kFront, bottom).intersected(body.translated(-3.0, 3.0));
    pen.Shape(screen, palette::kTrainGlass, palette::kTrainInk, 1.1);
}

void DrawDoors(HandDrawn& pen) {
    for (const double left : {21.0, 82.0}) {
        // Only an outline, so the white body and the red stripe stay visible across the door.
        pen.Trace(Box(left, 18.5, left + 10.0, kFloor), palette::kTrainInk, 1.1);
        pen.Shape(Box(left + 2.5, 20.5, left + 7.5, 29.0), palette::kTrainGlass, palette::kTrainInk, 1.0);
    }
}

void DrawBogie(HandDrawn& pen, double centre_x) {
    pen.Shape(Box(centre_x - 12.0, kFloor + 1.0, centre_x + 12.0, kFloor + 5.0), palette::kUnderGrey,
              palette::kTrainInk, 1.0);
    // Wheels of radius 4.3 at 6.5 to each side leave 4.4 pixels between them, and they cover the
    // lower part of the bogie frame.
    for (const double side : {-6.5, 6.5}) {
        QPainterPath wheel;
        wheel.addEllipse(QPointF(centre_x + side, kWheelCentreY), kWheelRadius, kWheelRadius);
        pen.Shape(wheel, palette::kWheelGrey, palette::kTrainInk, 1.2);
        QPainterPath hub;
        hub.addEllipse(QPointF(centre_x + side, kWheelCentreY), 1.1, 1.1);
        pen.Shape(hub, palette::kTrainInk, palette::kTrainInk, 0.5);
    }
}

}  // namespace

QImage DrawTrainEast(int scale) {
    QImage image(123 * scale, 58 * scale, QImage::Format_RGB32);
    image.fill(palette::kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    HandDrawn pen(painter, 0x7a1bu, 0.3);

    // The top edge lies one pixel above kFloor, so the body painted later overlaps it and no gap
    // shows.
    pen.Shape(Box(10.0, kFloor - 1.0, 113.0, kFloor + 3.0), palette::kUnderGrey, palette::kTrainInk, 1.0);
    DrawBogie(pen, 24.0);
    DrawBogie(pen, 99.0);
    DrawPantograph(pen);

    const QPainterPath body = pen.Wobbled(BodyOutline());
    painter.fillPath(body, palette::kTrainWhite);
    painter.save();
    painter.setClipPath(body, Qt::IntersectClip);
    // The stripe spans the full picture width and relies on the clip to end at the body's edges.
    painter.fillRect(QRectF(QPointF(0.0, kStripeTop), QPointF(123.0, kStripeBottom)), palette::kStripeRed);
    painter.restore();
    DrawWindows(pen, body);
    DrawDoors(pen);
    pen.Trace(body, palette::kTrainInk, kOutline);

    QPainterPath lamp;
    // Drawn after the outline because it sits across it: the lamp reaches x = 122.6, past the
    // front at 121.5.
    lamp.addEllipse(kHeadlight, 2.6, 2.6);
    pen.Shape(lamp, palette::kHeadlightYellow, palette::kTrainInk, 0.9);
    return image;
}
