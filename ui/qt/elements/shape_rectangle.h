#pragma once

#include <QColor>
#include <QWidget>

#include "ui/qt/elements/zoomable.h"

namespace hirei {

// A solid rectangle with a 1-pixel border inside its box; a decoration that
// lets every mouse click through. The border grows with the zoom factor.
class ShapeRectangle : public QWidget, public Zoomable {
public:
    ShapeRectangle(const QColor& fill, const QColor& border, QWidget* parent);

    void ZoomTo(double factor) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int border_width_ = 1;
};

}  // namespace hirei
