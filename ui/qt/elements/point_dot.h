#pragma once

#include <QWidget>

#include "ui/qt/elements/zoomable.h"

namespace hirei {

// The black dot that marks point A on the track: a solid circle diameter
// stage pixels across, circle_left stage pixels from its box's left edge and
// at its top, the rest of the box see-through; its pixels grow with the zoom
// factor.
class PointDot : public QWidget, public Zoomable {
public:
    PointDot(int circle_left, int diameter, QWidget* parent);

    void ZoomTo(double factor) override { factor_ = factor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int circle_left_;
    int diameter_;
    double factor_ = 1;
};

}  // namespace hirei
