#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>

#include "core/stage_scale.h"
#include "ui/qt/drawing/drawing_surface.h"
#include "ui/qt/drawing/self_painted.h"
#include "ui/qt/elements/decorations.h"

namespace hirei {

// The lesson's 1000 x 509 pixels, shown at a zoom factor. It paints the
// drawing and, above it, the decorations (pictures, shapes, labels, the
// dot); the controls a user works are its children, above both. It clips
// all of them, so that a train parked outside the stage stays hidden however
// large the window is. Controls are placed in stage pixels and keep those
// places at every factor; their fonts are given at their em height in stage
// pixels. Controls are the stage's children and live as long as it does.
// A frame's changes join its frame area (Touch), in screen pixels.
class Stage : public SelfPainted {
public:
    static constexpr int kWidth = kStageWidth;
    static constexpr int kHeight = kStageHeight;

    explicit Stage(QWidget* window);

    double factor() const { return drawing_.factor(); }
    void SetFactor(double factor);
    DrawingSurface& drawing() { return drawing_; }
    const Decorations& decorations() const { return decorations_; }
    void MovePicture(Picture picture, QPoint top_left);
    void SetLabelText(const Element& label, const QString& text);
    void MoveElement(const Element& element, QPoint top_left);
    void ShowSubject(Subject subject);

    void Place(QWidget* element, const QRect& geometry);
    QRect GeometryOf(const QWidget* element) const;
    void SetFont(QWidget* element, const QFont& font);
    // The font given to an element, at its size in stage pixels.
    QFont FontOf(const QWidget* element) const;
    // The screen pixels of a rectangle of stage pixels.
    QRect ToScreen(const QRect& stage) const;
    // Called with the stage pixel of each press of the main button (or a
    // tap) on the drawing, where no control lies.
    void OnDrawingPressed(std::function<void(float x, float y)> pressed) { drawing_pressed_ = std::move(pressed); }
    // Where the focus goes when the control that holds it is disabled, as
    // a run disables the button that started it, rather than to the next
    // control in tab order: the clock box, where keys and typing change
    // nothing of the lesson.
    void SetFocusRefuge(QWidget* refuge) { refuge_ = refuge; }

    // The drawing and the decorations in the area, in screen pixels of the
    // stage.
    void PaintArea(QPainter& painter, const QRegion& area) const override;
    // By hand where no label's text lies in the area.
    bool Compose(QImage& target, QPoint offset, const QRegion& area) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Placed {
        QRect geometry;
        QFont font;
        bool has_font = false;
    };
    Placed& Entry(QWidget* element);
    void Apply(QWidget* element, const Placed& placed);

    DrawingSurface drawing_;
    Decorations decorations_;
    QHash<const QWidget*, Placed> placed_;
    // In the order of placing, so that a change of factor repeats it.
    QList<QWidget*> order_;
    std::function<void(float x, float y)> drawing_pressed_;
    QWidget* refuge_ = nullptr;
};

}  // namespace hirei
