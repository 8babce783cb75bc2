/*
 * Keeps a record in stage pixels for each placed widget and works out its screen geometry and font
 * from that record at the current factor. Place and SetFont change one record, SetFactor the
 * factor, and all three end in Apply, which moves and sizes the widgets. The drawing holds the
 * factor, so it has to change before any widget is converted.
 */
#include "ui/qt/stage/stage.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/stage_scale.h"
#include "ui/qt/elements/window_font.h"
#include "ui/qt/stage/zoom_style.h"

namespace hirei {
namespace {

// The controls' style is the application's: it takes the factor of the one
// stage that is shown.
void ZoomTheStyle(double factor) {
    if (ZoomStyle* style = ZoomStyle::Current()) style->SetFactor(factor);
}

}  // namespace

Stage::Stage(QWidget* window)
    : QWidget(window), drawing_(kWidth, kHeight, PrintFont(), palette().color(QPalette::ButtonText)) {
    setObjectName(QStringLiteral("Stage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
    ZoomTheStyle(1);
}

void Stage::SetFactor(double factor) {
    if (factor == this->factor()) return;
    drawing_.SetFactor(factor);
    ZoomTheStyle(factor);
    resize(drawing_.image().size());
    for (QWidget* element : order_) {
        // Controls lay out their parts again with the style's new sizes.
        QEvent style_change(QEvent::StyleChange);
        QCoreApplication::sendEvent(element, &style_change);
        Apply(element, placed_[element]);
    }
    update();
}

Stage::Placed& Stage::Entry(QWidget* element) {
    auto found = placed_.find(element);
    if (found == placed_.end()) {
        // A widget joins order_ only together with its first record, so placing it again or giving
        // it a font does not list it twice.
        found = placed_.insert(element, {});
        order_.append(element);
    }
    return *found;
}

void Stage::Place(QWidget* element, const QRect& geometry, Zoomable* zoomable) {
    Placed& placed = Entry(element);
    placed.geometry = geometry;
    // A later call without a zoomable keeps the one given before.
    if (zoomable != nullptr) placed.zoomable = zoomable;
    Apply(element, placed);
}

QRect Stage::GeometryOf(const QWidget* element) const { return placed_.value(element).geometry; }

void Stage::SetFont(QWidget* element, const QFont& font) {
    Placed& placed = Entry(element);
    placed.font = font;
    placed.has_font = true;
    Apply(element, placed);
}

QFont Stage::FontOf(const QWidget* element) const { return placed_.value(element).font; }

QRect Stage::ToScreen(const QRect& stage) const {
    const double f = factor();
    // Both edges are converted and the size is their difference, so two boxes that touch in stage
    // pixels still touch on the screen after rounding.
    const QPoint top_left(StagePixel(stage.left(), f), StagePixel(stage.top(), f));
    const QPoint end(StagePixel(stage.left() + stage.width(), f), StagePixel(stage.top() + stage.height(), f));
    return {top_left, QSize(end.x() - top_left.x(), end.y() - top_left.y())};
}

void Stage::Apply(QWidget* element, const Placed& placed) {
    const double f = factor();
    QRect screen = ToScreen(placed.geometry);
    if (placed.zoomable != nullptr) {
        // The element learns the factor before it is asked for its size; its top left corner stays
        // that of its place.
        placed.zoomable->ZoomTo(f);
        screen.setSize(placed.zoomable->ScreenSize(screen.size()));
    }
    if (placed.has_font) {
        QFont font = placed.font;
        // Always computed from the stored font, so rounding does not add up over several zooms: 12
        // pixels at 1.5 give 18. Qt needs a size above zero, hence the lower bound of 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(placed.font.pixelSize() * f))));
        element->setFont(font);
    }
    element->setGeometry(screen);
}

void Stage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect drawn = event->rect().intersected(drawing_.image().rect());
    painter.drawImage(drawn.topLeft(), drawing_.image(), drawn);
}

}  // namespace hirei
