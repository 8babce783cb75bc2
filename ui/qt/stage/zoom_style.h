#pragma once

#include <QProxyStyle>

namespace hirei {

// The window's style with its sizes times the zoom factor: indicators of
// check boxes and option buttons, frames, margins and the speed box's
// arrow grow with the controls, so that at every factor each control looks
// as it does at its own size.
// The application has one: the stage gives it the factor it is shown at.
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

private:
    static ZoomStyle* current_;
    double factor_ = 1;
};

}  // namespace hirei
