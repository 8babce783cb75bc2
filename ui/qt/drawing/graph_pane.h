#pragma once

#include <QImage>
#include <QRectF>
#include <QRegion>

#include <string>
#include <vector>

#include "core/graph_shape.h"
#include "core/port.h"
#include "ui/qt/drawing/self_painted.h"

namespace hirei {

// The graph beside the stage: the pane's kGraphWidth x kStageHeight pixels
// shown at the stage's factor. It keeps what was drawn since it was last
// cleared, as shapes in pane pixels, and paints each new shape at once into
// its picture at screen resolution, whose touched pixels the window's frame
// paint shows once a frame; a new factor paints them all afresh, so the
// graph stays sharp at every zoom. It paints only itself.
class GraphPane : public SelfPainted {
    Q_OBJECT

public:
    explicit GraphPane(QWidget* window);

    double factor() const { return factor_; }
    void SetFactor(double factor);
    // Shows or hides the pane and tells the window, which makes room for it.
    void SetShown(bool shown);

    void Clear();
    // Paints a shape above the others and keeps it.
    void Draw(GraphShape shape);

    const QImage& image() const { return image_; }

    void PaintArea(QPainter& painter, const QRegion& area) const override;
    bool Compose(QImage& target, QPoint offset, const QRegion& area) const override;

signals:
    void shownChanged(bool shown);

private:
    // Paints a shape into the picture; returns the screen pixels it reached.
    QRectF Paint(const GraphShape& shape);
    void Repaint();

    double factor_ = 1.0;
    QImage image_;
    std::vector<GraphShape> shapes_;
};

}  // namespace hirei
