#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <vector>

class QPainter;

namespace hirei {

// A widget that paints itself from its own data, beneath the widgets placed
// on it. What a frame changes only joins the widget's frame area, which the
// window's FramePaint paints once a frame; the toolkit's own repaints (a
// first show, an expose, a change of zoom) paint through PaintArea as well.
class SelfPainted : public QWidget {
public:
    using QWidget::QWidget;

    // Joins the widget's pixels in the rectangle to the frame's area.
    void Touch(const QRect& area);
    QRegion TakeTouched();
    // Whether anything was touched since the last take.
    bool touched() const { return !touched_.empty(); }

    // Paints the area, in the widget's pixels, with a painter that maps
    // them to its device.
    virtual void PaintArea(QPainter& painter, const QRegion& area) const = 0;
    // The same pixels copied and filled by hand into an image of opaque
    // 32-bit pixels, the widget's top left at offset: a frame's few pixels
    // cost less than a painter's set-up. False, with nothing painted, where
    // the area needs a painter.
    virtual bool Compose(QImage& target, QPoint offset, const QRegion& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame's area as rectangles that each hold one or more touches.
    std::vector<QRect> touched_;
};

}  // namespace hirei
