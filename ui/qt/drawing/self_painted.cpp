/*
 * Collects a widget's changed pixels until TakeTouched hands them over and empties the store, and
 * sends the toolkit's own paint events through the same PaintArea.
 */
#include "ui/qt/drawing/self_painted.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace hirei {

void SelfPainted::Touch(const QRect& area) {
    // What lies outside the widget shows nowhere.
    touched_ += area & rect();
}

QRegion SelfPainted::TakeTouched() { return std::exchange(touched_, {}); }

bool SelfPainted::Compose(QImage&, QPoint, const QRegion&) const { return false; }

void SelfPainted::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintArea(painter, event->region());
}

}  // namespace hirei
