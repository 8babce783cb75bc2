/*
 * Fills the whole box with the border colour and then the part one pixel inside it with the fill
 * colour, so no pixel is left unpainted, as WA_OpaquePaintEvent demands.
 */
#include "ui/qt/shape_rectangle.h"

#include <QPainter>

namespace hirei {

ShapeRectangle::ShapeRectangle(QWidget* parent, const QColor& fill, const QColor& border)
    : QWidget(parent), fill_(fill), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), border_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

}  // namespace hirei
