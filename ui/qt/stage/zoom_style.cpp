#include "ui/qt/stage/zoom_style.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>

namespace hirei {
namespace {

int Times(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// The focus that Tab, a key or the lesson moved while the keyboard is in
// use; a click's focus shows no ring.
bool KeyboardFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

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

namespace hirei {

void ZoomStyle::DrawFocusRing(const QStyleOption* option, QPainter* painter) const {
    if (!KeyboardFocus(option)) return;
    const int width = std::max(2, Times(2, factor_));
    QPen pen(option->palette.color(QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen straddles its path: the ring's outer edge is the control's.
    const QRectF ring = QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    painter->drawRect(ring);
    painter->restore();
}

void ZoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_CheckBox || element == CE_RadioButton || element == CE_PushButton) {
        DrawFocusRing(option, painter);
    }
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox) DrawFocusRing(option, painter);
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // The ring stands for the base style's faint frame round a caption.
    if (element == PE_FrameFocusRect) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The clock box; the speed box's text shows the ring of its list.
    const bool in_list = widget != nullptr && qobject_cast<const QComboBox*>(widget->parentWidget()) != nullptr;
    if (element == PE_PanelLineEdit && !in_list) DrawFocusRing(option, painter);
}

}  // namespace hirei
