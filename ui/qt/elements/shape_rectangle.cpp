/*
 * Paints a box in two fills, the border colour first and the inner colour over it.
 */
#include "ui/qt/elements/shape_rectangle.h"

#include <QPainter>

#include <algorithm>

#include "core/stage_scale.h"

namespace hirei {

ShapeRectangle::ShapeRectangle(const QColor& fill, const QColor& border, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then erases no background, so paintEvent has to cover the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// At least 1, so that the border survives small factors.
void ShapeRectangle::ZoomTo(double factor) { border_width_ = std::max(1, StagePixel(1, factor)); }

void ShapeRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int b = border_width_;
    painter.fillRect(rect(), border_);
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

}  // namespace hirei
