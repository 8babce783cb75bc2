/*
 * Shows the lesson's drawing, the decorations above it and the child controls at one zoom factor.
 * A change to a decoration yields the screen rectangles it altered, and Touch gathers these for
 * the next painting, which goes through Compose or PaintArea. Controls take another path: Place
 * and SetFont record stage-pixel values in placed_, and Apply derives the real geometry and font
 * from them. SetFactor changes the drawing, decorations and style first, then runs Apply again
 * over those records.
 */
#include "ui/qt/stage/stage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/stage_scale.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/window_font.h"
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
    : SelfPainted(window), drawing_(kWidth, kHeight, PrintFont(), palette().color(QPalette::ButtonText)) {
    // Qt no longer clears the background under an opaque widget, so painting has to fill the whole
    // area; the image can, since the stage takes its size.
    setObjectName(QStringLiteral("Stage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
    // The style outlives a stage, so a factor left by an earlier one would otherwise carry over.
    ZoomTheStyle(1);
}

void Stage::SetFactor(double factor) {
    if (factor == this->factor()) return;
    drawing_.SetFactor(factor);
    decorations_.ZoomTo(factor);
    ZoomTheStyle(factor);
    // The image has its new size only after drawing_.SetFactor, so this must follow it.
    resize(drawing_.image().size());
    for (QWidget* element : order_) {
        // Controls lay out their parts again with the style's new sizes.
        QEvent style_change(QEvent::StyleChange);
        QCoreApplication::sendEvent(element, &style_change);
        // Entry adds to order_ and placed_ together, so this lookup finds a record and inserts
        // nothing.
        Apply(element, placed_[element]);
    }
    update();
}

void Stage::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !drawing_pressed_) {
        SelfPainted::mousePressEvent(event);
        return;
    }
    // Screen to stage pixels: at factor 2 a press at (300, 120) is reported as (150, 60).
    const QPointF at = event->position() / factor();
    drawing_pressed_(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

bool Stage::focusNextPrevChild(bool next) {
    const QWidget* focus = window()->focusWidget();
    // Qt also asks for the next child when the focused control has just been disabled. With an
    // ordinary Tab the control is still enabled, so the usual order applies.
    const bool falling = focus != nullptr && isAncestorOf(focus) && !focus->isEnabled();
    if (falling && refuge_ != nullptr && refuge_->isEnabled() && refuge_->isVisible()) {
        refuge_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return SelfPainted::focusNextPrevChild(next);
}

// The reference lasts until the next insertion into placed_, which may move the records; use it at
// once.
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

// An element without a record gives a null rectangle, and FontOf a default font.
QRect Stage::GeometryOf(const QWidget* element) const { return placed_.value(element).geometry; }

void Stage::SetFont(QWidget* element, const QFont& font) {
    Placed& placed = Entry(element);
    placed.font = font;
    placed.has_font = true;
    Apply(element, placed);
}

QFont Stage::FontOf(const QWidget* element) const { return placed_.value(element).font; }

QRect Stage::ToScreen(const QRect& stage) const { return hirei::ToScreen(stage, factor()); }

void Stage::Apply(QWidget* element, const Placed& placed) {
    if (placed.has_font) {
        QFont font = placed.font;
        // Scaling starts from the recorded font, not the element's current one, so rounding
        // doesn't add up over several zooms: 13 pixels at 1.5 is 19.5, set as 20. The recorded
        // font needs a pixel size, because one set in points reports -1 and would end up 1 pixel
        // high.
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

void Stage::SetLabelText(const Element& label, const QString& text) { Touch(decorations_.SetText(label, text)); }

void Stage::MoveElement(const Element& element, QPoint top_left) { Touch(decorations_.MoveElement(element, top_left)); }

void Stage::ShowSubject(Subject subject) {
    for (const QRect& part : decorations_.ShowSubject(subject)) Touch(part);
}

bool Stage::Compose(QImage& target, QPoint offset, const QRegion& area) const {
    // Both tests come before the first write, so a false result leaves the target untouched.
    if (drawing_.image().format() != QImage::Format_RGB32 || !decorations_.Composes(area)) return false;
    for (const QRect& part : area)
        decorations_.Compose(target, offset, part & drawing_.image().rect(), drawing_.image());
    return true;
}

// In bands of a few rows: the toolkit shares out taller blits among threads,
// whose waking costs more than a frame's few pixels.
void Stage::PaintArea(QPainter& painter, const QRegion& area) const {
    constexpr int kBandRows = 64;
    const QColor text = palette().color(QPalette::ButtonText);
    for (const QRect& part : area) {
        for (int top = part.top(); top <= part.bottom(); top += kBandRows) {
            // bottom() is the last row inside the part, hence the + 1: rows 0 to 149 give bands of
            // 64, 64 and 22.
            const QRect band = QRect(part.left(), top, part.width(), std::min(kBandRows, part.bottom() + 1 - top)) &
                               drawing_.image().rect();
            painter.drawImage(band.topLeft(), drawing_.image(), band);
            decorations_.Paint(painter, band, text);
        }
    }
}

}  // namespace hirei
