#include "ui/qt/point_dot.h"

#include <QPainter>

#include "core/stage_scale.h"

namespace hirei {

PointDot::PointDot(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PointDot::paintEvent(QPaintEvent*) {
    constexpr int kDiameter = 10;
    constexpr int kBoxWidth = 17;
    // Placed on whole stage pixels; in a box of odd width it sits half a
    // pixel right of the middle.
    const int stageLeft = (kBoxWidth - kDiameter + 1) / 2;
    const int left = StagePixel(stageLeft, factor_);
    const int width = StagePixel(stageLeft + kDiameter, factor_) - left;
    const int height = StagePixel(kDiameter, factor_);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    QPainter painter(this);
    // Every screen pixel whose centre lies inside the circle, in pure black.
    for (int row = 0; row < height; ++row) {
        const double dy = (row + 0.5 - ry) / ry;
        for (int column = 0; column < width; ++column) {
            const double dx = (column + 0.5 - rx) / rx;
            if (dx * dx + dy * dy <= 1.0) painter.fillRect(left + column, row, 1, 1, Qt::black);
        }
    }
}

}  // namespace hirei
