#pragma once

#include <QWidget>

namespace hirei {

// The black dot that marks point A on the track: a solid circle 10 pixels
// across, centred in its box, the rest of the box see-through.
class PointDot : public QWidget {
public:
    explicit PointDot(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hirei
