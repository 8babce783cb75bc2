#pragma once

#include <QWidget>

#include "ui/qt/zoomable.h"

namespace hirei {

// The black dot that marks point A on the track: a solid circle 10 pixels
// across, centred in its box, the rest of the box see-through; its pixels
// grow with the zoom factor.
class PointDot : public QWidget, public Zoomable {
public:
    explicit PointDot(QWidget* parent);

    void ZoomTo(double factor) override { factor_ = factor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double factor_ = 1;
};

}  // namespace hirei
