#include <QPainter>

#include "hand_drawn.h"
#include "palette.h"
#include "pictures.h"

namespace {

// Everything stands on the inside of the frame's bottom edge; shapes run a
// little below it and are clipped, so the frame line hides their feet.
constexpr double kGround = 117.0;

QPainterPath box(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

void drawWindow(HandDrawn& pen, double left, double top, double width, double height) {
    pen.shape(box(left, top, left + width, top + height), palette::windowBlue, palette::frameBrown, 1.0);
}

void drawTree(HandDrawn& pen, double centreX, double crownY, double radiusX, double radiusY, const QColor& leaves) {
    pen.shape(box(centreX - 2.2, crownY, centreX + 2.2, kGround), palette::trunkBrown, palette::frameBrown, 1.2);
    QPainterPath crown;
    crown.addEllipse(QPointF(centreX, crownY), radiusX, radiusY);
    pen.shape(crown, leaves, palette::frameBrown, 1.4);
}

void drawFlats(HandDrawn& pen) {
    constexpr double left = 15.0;
    constexpr double right = 67.0;
    constexpr double top = 40.0;
    pen.shape(box(left, top, right, kGround), palette::flatsBeige, palette::frameBrown, 1.5);
    pen.shape(box(left - 2.0, top - 3.0, right + 2.0, top + 1.0), palette::flatsBeige, palette::frameBrown, 1.3);
    for (int floor = 0; floor < 5; ++floor) {
        const double y = top + 6.0 + floor * 12.5;
        for (int column = 0; column < 4; ++column) {
            drawWindow(pen, left + 5.0 + column * 11.5, y, 7.0, 6.5);
        }
    }
    pen.shape(box(36.0, 106.0, 46.0, kGround), palette::doorBrown, palette::frameBrown, 1.2);
}

void drawHouse(HandDrawn& pen) {
    constexpr double left = 99.0;
    constexpr double right = 145.0;
    constexpr double eaves = 84.0;
    pen.shape(box(132.0, 60.0, 138.0, 74.0), palette::roofRedBrown, palette::frameBrown, 1.2);
    pen.shape(box(left, eaves, right, kGround), palette::housePink, palette::frameBrown, 1.5);
    QPainterPath roof(QPointF(left - 5.0, eaves + 1.0));
    roof.lineTo((left + right) / 2.0, 58.0);
    roof.lineTo(right + 5.0, eaves + 1.0);
    roof.closeSubpath();
    pen.shape(roof, palette::roofRedBrown, palette::frameBrown, 1.5);
    drawWindow(pen, 105.0, 92.0, 10.0, 9.0);
    pen.shape(box(125.0, 96.0, 135.0, kGround), palette::doorBrown, palette::frameBrown, 1.2);
}

void drawHall(HandDrawn& pen) {
    constexpr double left = 154.0;
    constexpr double right = 252.0;
    constexpr double top = 36.0;
    constexpr double middle = (left + right) / 2.0;
    pen.shape(box(left, top, right, kGround), palette::cream, palette::frameBrown, 1.6);
    pen.shape(box(left - 2.0, top - 3.0, right + 2.0, top + 1.5), palette::cream, palette::frameBrown, 1.3);
    for (int row = 0; row < 3; ++row) {
        const double y = top + 8.0 + row * 15.0;
        for (int column = 0; column < 6; ++column) {
            const double x = left + 7.0 + column * 15.0 + (column >= 3 ? 2.0 : 0.0);
            drawWindow(pen, x, y, 9.0, 9.0);
        }
    }
    // The entrance: a canopy over a pair of glass doors in the middle.
    pen.shape(box(middle - 15.0, 90.0, middle + 15.0, 94.0), palette::roofRedBrown, palette::frameBrown, 1.2);
    pen.shape(box(middle - 11.0, 94.0, middle + 11.0, kGround), palette::windowBlue, palette::frameBrown, 1.3);
    QPainterPath seam(QPointF(middle, 94.0));
    seam.lineTo(middle, kGround);
    pen.stroke(seam, palette::frameBrown, 1.1);
}

void drawDome(HandDrawn& pen, QPainter& painter) {
    constexpr double left = 305.0;
    constexpr double right = 365.0;
    constexpr double eaves = 88.0;
    constexpr double rise = 26.0;
    pen.shape(box(left, eaves, right, kGround), palette::cream, palette::frameBrown, 1.5);

    QPainterPath arch(QPointF(left - 3.0, eaves));
    arch.arcTo(QRectF(left - 3.0, eaves - rise, right - left + 6.0, rise * 2.0), 180.0, -180.0);
    arch.closeSubpath();
    const QPainterPath roof = pen.wobbled(arch);
    painter.fillPath(roof, palette::cream);
    painter.save();
    painter.setClipPath(roof, Qt::IntersectClip);
    const double stripe = (right - left + 6.0) / 9.0;
    for (int i = 1; i < 9; i += 2) {
        painter.fillRect(QRectF(left - 3.0 + i * stripe, eaves - rise, stripe, rise), palette::roofRedBrown);
    }
    painter.restore();
    pen.trace(roof, palette::frameBrown, 1.5);

    for (int i = 0; i < 3; ++i) {
        drawWindow(pen, left + 7.0 + i * 17.0, 95.0, 12.0, 9.0);
    }
}

}  // namespace

QImage drawTown(int scale) {
    QImage image(380 * scale, 118 * scale, QImage::Format_RGB32);
    image.fill(palette::paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    HandDrawn pen(painter, 0x70a1u, 0.9);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(3.0, 3.0, 374.0, 112.0), 13.0, 13.0);
    const QPainterPath border = pen.wobbled(frame);
    painter.fillPath(border, palette::skyBlue);

    painter.setClipPath(border);
    drawFlats(pen);
    drawTree(pen, 83.0, 86.0, 11.0, 13.0, palette::leafGreen);
    drawHouse(pen);
    drawHall(pen);
    drawTree(pen, 267.0, 84.0, 10.0, 14.0, palette::darkLeafGreen);
    drawTree(pen, 288.0, 90.0, 10.0, 11.0, palette::leafGreen);
    drawDome(pen, painter);
    painter.setClipping(false);

    pen.trace(border, palette::frameBrown, 2.4);
    return image;
}
