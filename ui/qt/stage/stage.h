#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QWidget>

#include "core/stage_scale.h"
#include "ui/qt/drawing/drawing_surface.h"
#include "ui/qt/elements/zoomable.h"

namespace hirei {

// The lesson's 1000 x 509 pixels, shown at a zoom factor. It holds every
// element of the window and clips them, so that a train parked outside the
// stage stays hidden however large the window is; it paints the drawing
// beneath them. Elements are placed in stage pixels and keep those places
// at every factor; their fonts are given at their em height in stage pixels.
// Elements are the stage's children and live as long as it does.
class Stage : public QWidget {
public:
    static constexpr int kWidth = kStageWidth;
    static constexpr int kHeight = kStageHeight;

    explicit Stage(QWidget* window);

    double factor() const { return drawing_.factor(); }
    void SetFactor(double factor);
    DrawingSurface& drawing() { return drawing_; }

    // An element that draws itself is given as zoomable too, the first time
    // it is placed; the stage tells it each new factor.
    void Place(QWidget* element, const QRect& geometry, Zoomable* zoomable = nullptr);
    QRect GeometryOf(const QWidget* element) const;
    void SetFont(QWidget* element, const QFont& font);
    // The font given to an element, at its size in stage pixels.
    QFont FontOf(const QWidget* element) const;
    // The screen pixels of a rectangle of stage pixels.
    QRect ToScreen(const QRect& stage) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QRect geometry;
        QFont font;
        bool has_font = false;
        Zoomable* zoomable = nullptr;
    };
    Placed& Entry(QWidget* element);
    void Apply(QWidget* element, const Placed& placed);

    DrawingSurface drawing_;
    QHash<const QWidget*, Placed> placed_;
    // In the order of placing, so that a change of factor repeats it.
    QList<QWidget*> order_;
};

}  // namespace hirei
