#include "ui/qt/stage.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/stage_scale.h"
#include "ui/qt/accessible_roles.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/zoom_style.h"

namespace hirei {
namespace {

// The controls' style is the application's: it takes the factor of the one
// stage that is shown.
void ZoomTheStyle(double factor) {
    if (auto* style = dynamic_cast<ZoomStyle*>(QApplication::style())) style->SetFactor(factor);
}

}  // namespace

Stage::Stage(QWidget* window) : QWidget(window), drawing_(kWidth, kHeight) {
    setObjectName(QStringLiteral("Stage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
    ZoomTheStyle(1);
    window->installEventFilter(this);
}

void Stage::SetFactor(double factor) {
    if (factor == this->factor()) return;
    drawing_.SetFactor(factor);
    decorations_.ZoomTo(factor);
    ZoomTheStyle(factor);
    resize(drawing_.image().size());
    for (QWidget* element : order_) {
        // Controls lay out their parts again with the style's new sizes.
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(element, &styleChange);
        Apply(element, placed_[element]);
    }
    update();
}

Stage::Placed& Stage::Entry(QWidget* element) {
    auto found = placed_.find(element);
    if (found == placed_.end()) {
        found = placed_.insert(element, {});
        order_.append(element);
    }
    return *found;
}

void Stage::Place(QWidget* element, const QRect& geometry) {
    Placed& placed = Entry(element);
    placed.geometry = geometry;
    Apply(element, placed);
}

QRect Stage::GeometryOf(const QWidget* element) const { return placed_.value(element).geometry; }

void Stage::SetFont(QWidget* element, const QFont& font) {
    Placed& placed = Entry(element);
    placed.font = font;
    placed.hasFont = true;
    Apply(element, placed);
}

QFont Stage::FontOf(const QWidget* element) const { return placed_.value(element).font; }

QRect Stage::ToScreen(const QRect& stage) const { return hirei::ToScreen(stage, factor()); }

void Stage::Apply(QWidget* element, const Placed& placed) {
    if (placed.hasFont) {
        QFont font = placed.font;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(placed.font.pixelSize() * factor()))));
        element->setFont(font);
    }
    element->setGeometry(ToScreen(placed.geometry));
}

// A train moves a pixel a frame: the strips where it was and where it is
// join the frame's area.
void Stage::MovePicture(Picture picture, QPoint top_left) {
    const auto [was, is] = decorations_.Move(picture, top_left);
    Touch(was);
    Touch(is);
}

void Stage::SetLabelText(const Element& label, const QString& text) {
    Touch(decorations_.SetText(label, text));
    AnnounceNewText(*this, label);
}

void Stage::Touch(const QRect& screen) {
    if (screen.isEmpty()) return;
    // The first change asks for a repaint of the window, which takes along
    // all that joins it before it comes.
    if (touched_.isEmpty()) update(screen);
    touched_ += screen;
}

void Stage::PaintTouched() {
    if (touched_.isEmpty()) return;
    repaint(std::exchange(touched_, {}));
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !touched_.isEmpty()) update(std::exchange(touched_, {}));
    return false;
}

void Stage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        const QRect drawn = part.intersected(drawing_.image().rect());
        painter.drawImage(drawn.topLeft(), drawing_.image(), drawn);
    }
    decorations_.Paint(painter, event->region(), palette().color(QPalette::ButtonText));
}

}  // namespace hirei
