#include "ui/qt/point_dot.h"

#include <QPainter>

#include <cmath>

namespace hirei {

PointDot::PointDot(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PointDot::paintEvent(QPaintEvent*) {
    constexpr int kDiameter = 10;
    constexpr double kRadius = kDiameter / 2.0;
    // Placed on whole pixels; in a box of odd width it sits half a pixel
    // right of the middle.
    const int left = (width() - kDiameter + 1) / 2;
    const int top = (height() - kDiameter + 1) / 2;
    QPainter painter(this);
    // Every pixel whose centre lies inside the circle, in pure black.
    for (int row = 0; row < kDiameter; ++row) {
        const double dy = row + 0.5 - kRadius;
        const double halfSpan = std::sqrt(kRadius * kRadius - dy * dy);
        const int first = static_cast<int>(std::ceil(kRadius - halfSpan - 0.5));
        const int last = static_cast<int>(std::floor(kRadius + halfSpan - 0.5));
        painter.fillRect(left + first, top + row, last - first + 1, 1, Qt::black);
    }
}

}  // namespace hirei
