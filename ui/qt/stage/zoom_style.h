#pragma once

#include <QProxyStyle>

namespace hirei {

// The window's style with its sizes times the zoom factor: indicators of
// check boxes and option buttons, frames, margins and the speed box's
// arrow grow with the controls, so that at every factor each control looks
// as it does at its own size.
// The application has one: the stage gives it the factor it is shown at.
// A control that the keyboard has given the focus shows it with a ring of
// the highlight colour inside its edge, two pixels times the factor wide,
// the same on a push button, a box, an option and a list.
class ZoomStyle : public QProxyStyle {
public:
    ZoomStyle();
    ~ZoomStyle() override;

    // The one that exists, or nullptr before the application is set up.
    static ZoomStyle* Current() { return current_; }

    double factor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    void DrawFocusRing(const QStyleOption* option, QPainter* painter) const;

    static ZoomStyle* current_;
    double factor_ = 1;
};

}  // namespace hirei
