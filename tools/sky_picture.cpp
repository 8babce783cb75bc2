/*
 * Paints the sky banner: a sun with a face and two clouds inside a rounded blue frame. DrawSky
 * sets up the image, the scaled painter and one HandDrawn pen, which the helpers share, so they
 * work in unscaled picture pixels. The frame path is made once and then serves as background, clip
 * and outline, in that order.
 */
#include <QPainter>
#include <QtMath>

#include <cmath>

#include "hand_drawn.h"
#include "palette.h"
#include "pictures.h"

namespace {

void DrawSun(HandDrawn& pen, QPointF centre, double radius) {
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays stand 30 degrees apart; the 15 degree offset puts them at 15, 45, 75 and so
        // on, so none points straight up or sideways.
        const double angle = qDegreesToRadians(360.0 * i / kRays + 15.0);
        const QPointF direction(std::cos(angle), std::sin(angle));
        QPainterPath ray(centre + direction * (radius + 4.0));
        ray.lineTo(centre + direction * (radius + 9.0));
        pen.Stroke(ray, palette::kRayOrange, 2.6);
    }

    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    pen.Shape(disc, palette::kSunOrange, palette::kFrameBrown, 1.6);

    // The sign mirrors cheek and eye about the centre; y grows downwards, so the eye's -3.5 lies
    // above the centre and the cheek's 3.5 below it.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath cheek;
        cheek.addEllipse(centre + QPointF(side * 9.0, 3.5), 2.6, 1.8);
        pen.Shape(cheek, palette::kCheekPink, palette::kCheekPink, 0.5);
        QPainterPath eye;
        eye.addEllipse(centre + QPointF(side * 5.0, -3.5), 1.4, 2.0);
        pen.Shape(eye, palette::kFrameBrown, palette::kFrameBrown, 0.6);
    }
    QPainterPath smile;
    // Angles run anticlockwise from three o'clock, so 200 to 340 degrees passes through the bottom
    // of the ellipse and gives an upturned mouth. Without arcMoveTo, arcTo would first draw a line
    // from the path's origin.
    smile.arcMoveTo(QRectF(centre.x() - 6.5, centre.y() - 5.0, 13.0, 11.0), 200.0);
    smile.arcTo(QRectF(centre.x() - 6.5, centre.y() - 5.0, 13.0, 11.0), 200.0, 140.0);
    pen.Stroke(smile, palette::kFrameBrown, 1.6);
}

// A puffy cloud: a flat-bottomed bar with round bumps on top, merged into
// one outline.
void DrawCloud(HandDrawn& pen, QPointF bottom_left, double width, double height) {
    QPainterPath puffs;
    // The parts overlap, and the default odd-even rule would leave holes where two of them cross.
    puffs.setFillRule(Qt::WindingFill);
    const double base = height * 0.45;
    puffs.addRoundedRect(QRectF(bottom_left.x(), bottom_left.y() - base, width, base), base / 2, base / 2);
    puffs.addEllipse(QPointF(bottom_left.x() + width * 0.30, bottom_left.y() - base), width * 0.20, height * 0.40);
    // The tallest bump: its top is 0.495 + 0.55 = 1.045 heights above the bottom, about 25 pixels
    // for a height of 24.
    puffs.addEllipse(QPointF(bottom_left.x() + width * 0.58, bottom_left.y() - base * 1.1), width * 0.24,
                     height * 0.55);
    puffs.addEllipse(QPointF(bottom_left.x() + width * 0.80, bottom_left.y() - base * 0.8), width * 0.15,
                     height * 0.35);
    pen.Shape(puffs.simplified(), palette::kCloudWhite, palette::kFrameBrown, 1.3);
}

}  // namespace

QImage DrawSky(int scale) {
    QImage image(423 * scale, 71 * scale, QImage::Format_RGB32);
    image.fill(palette::kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    HandDrawn pen(painter, 0x51a7u, 0.9);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(3.0, 3.0, 417.0, 65.0), 13.0, 13.0);
    const QPainterPath border = pen.Wobbled(frame);
    painter.fillPath(border, palette::kSkyBlue);

    painter.setClipPath(border);
    DrawSun(pen, QPointF(44.0, 35.5), 14.5);
    DrawCloud(pen, QPointF(300.0, 40.0), 50.0, 24.0);
    DrawCloud(pen, QPointF(358.0, 58.0), 44.0, 22.0);
    // The clip must go before the frame is traced, or it would cut away the outer half of the
    // line.
    painter.setClipping(false);

    pen.Trace(border, palette::kFrameBrown, 2.4);
    return image;
}
