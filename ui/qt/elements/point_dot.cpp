/*
 * Paints a solid black circle pixel by pixel, from stage measures that are scaled to screen pixels
 * at each paint, so a new factor takes effect at the next one.
 */
#include "ui/qt/elements/point_dot.h"

#include <QPainter>

#include "core/stage_scale.h"

namespace hirei {

PointDot::PointDot(int circle_left, int diameter, QWidget* parent)
    : QWidget(parent), circle_left_(circle_left), diameter_(diameter) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PointDot::paintEvent(QPaintEvent*) {
    const int left = StagePixel(circle_left_, factor_);
    const int width = StagePixel(circle_left_ + diameter_, factor_) - left;
    const int height = StagePixel(diameter_, factor_);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    QPainter painter(this);
    // Every screen pixel whose centre lies inside the circle, in pure black.
    for (int row = 0; row < height; ++row) {
        // Offsets run from the centre in units of the radius: with width and height 4, the corner
        // pixel gives -0.75 twice, sum 1.125, and stays clear; its neighbour gives 0.625 and is
        // painted.
        const double dy = (row + 0.5 - ry) / ry;
        for (int column = 0; column < width; ++column) {
            const double dx = (column + 0.5 - rx) / rx;
            if (dx * dx + dy * dy <= 1.0) painter.fillRect(left + column, row, 1, 1, Qt::black);
        }
    }
}

}  // namespace hirei
