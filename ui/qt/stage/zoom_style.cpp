#include "ui/qt/stage/zoom_style.h"

#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <cmath>

namespace hirei {
namespace {

int Times(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

QRect Times(const QRect& r, double factor) {
    const QPoint top_left(Times(r.left(), factor), Times(r.top(), factor));
    const QPoint end(Times(r.left() + r.width(), factor), Times(r.top() + r.height(), factor));
    return {top_left, end - QPoint(1, 1)};
}

}  // namespace

ZoomStyle* ZoomStyle::current_ = nullptr;

ZoomStyle::ZoomStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { current_ = this; }

ZoomStyle::~ZoomStyle() {
    if (current_ == this) current_ = nullptr;
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Negative metrics mean "none" or "as the platform does"; they stay.
    return value > 0 ? Times(value, factor_) : value;
}

QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (factor_ == 1 || control != CC_ComboBox || combo == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // The base style lays out the parts of a combo box in fixed pixels: lay
    // it out at the box's own size and scale the parts.
    QStyleOptionComboBox small(*combo);
    small.rect = Times(option->rect, 1 / factor_);
    return Times(QProxyStyle::subControlRect(control, &small, part, widget), factor_);
}

}  // namespace hirei
