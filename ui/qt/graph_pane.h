#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

#include "core/port.h"

namespace hirei {

// The graph beside the stage: the pane's kGraphWidth x kStageHeight pixels
// shown at the
// stage's factor. It keeps what was drawn since it was last cleared, as
// shapes in pane pixels, and paints each new shape at once into its picture
// at screen resolution; a new factor paints them all afresh, so the graph
// stays sharp at every zoom. A pane pixel (x, y) names the centre of that
// pixel, so lines one pixel wide on whole coordinates stay crisp at 100 %.
class GraphPane : public QWidget {
    Q_OBJECT

public:
    explicit GraphPane(QWidget* window);

    double factor() const { return factor_; }
    void SetFactor(double factor);
    // Shows or hides the pane and tells the window, which makes room for it.
    void SetShown(bool shown);

    void Clear();
    void Line(float x, float y, float dx, float dy, float width, Colour colour);
    void Dot(float x, float y, float diameter, Colour colour);
    void Text(float x, float y, float size, Align align, const QString& text);

    const QImage& image() const { return image_; }

signals:
    void shownChanged(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { Line, Dot, Text };
    struct Shape {
        Kind kind;
        QPointF from;
        QPointF to;
        float size;
        Colour colour;
        Align align;
        QString text;
    };

    void Add(Shape shape);
    // Paints a shape into the picture; returns the screen pixels it reached.
    QRectF Paint(const Shape& shape);
    void Repaint();

    double factor_ = 1.0;
    QImage image_;
    std::vector<Shape> shapes_;
};

}  // namespace hirei
