/*
 * Renders lines, dots and text into an off-screen image and hands regions of it to whoever paints
 * the window. Draw both paints a shape and stores it, so that a change of factor can replay the
 * list into a new image. Clear and Draw mark pixels through Touch, while a replay asks the toolkit
 * for a full update. The widget is kept at exactly the image's size, so widget and image
 * coordinates are the same.
 */
#include "ui/qt/drawing/graph_pane.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

#include "core/colour.h"
#include "core/stage_scale.h"
#include "layout/layout.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/pixel_copy.h"
#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

QSize ScreenSize(double factor) { return {StagePixel(kGraphWidth, factor), StagePixel(kStageHeight, factor)}; }

// The size 1 is only a placeholder, replaced at once; the lower bound of 1 matters because Qt
// rejects a pixel size of zero.
QFont TextFont(float size, double factor) {
    QFont font = WindowFont(1, false);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * factor))));
    return font;
}

}  // namespace

GraphPane::GraphPane(QWidget* window) : SelfPainted(window), image_(ScreenSize(1), QImage::Format_RGB32) {
    setObjectName(QString::fromUtf8(kGraphPaneId));
    // Qt erases nothing beneath an opaque widget, so the image must cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QString::fromUtf8(GraphPaneName()));
    image_.fill(Qt::white);
    resize(image_.size());
}

void GraphPane::SetFactor(double factor) {
    if (factor == factor_) return;
    factor_ = factor;
    // A new QImage holds undefined pixels until Repaint fills it.
    image_ = QImage(ScreenSize(factor), QImage::Format_RGB32);
    resize(image_.size());
    Repaint();
}

void GraphPane::SetShown(bool shown) {
    if (shown == isVisible()) return;
    setVisible(shown);
    emit shownChanged(shown);
}

void GraphPane::Clear() {
    shapes_.clear();
    image_.fill(Qt::white);
    Touch(rect());
}

void GraphPane::Draw(GraphShape shape) {
    // Paint comes before the move, which leaves the shape's text unspecified.
    const QRectF reached = Paint(shape);
    shapes_.push_back(std::move(shape));
    // Rounds outwards, so partly covered edge pixels are shown too.
    Touch(reached.toAlignedRect());
}

QRectF GraphPane::Paint(const GraphShape& shape) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double f = factor_;
    // Pixel centres: the pane pixel x covers screen [x f, (x + 1) f).
    const auto screen = [f](float x, float y) { return QPointF((x + 0.5) * f, (y + 0.5) * f); };
    // At factor 2, pane x 10 lands on 21, the middle of screen pixels 20 and 21.
    const QPointF at = screen(shape.x, shape.y);
    const QColor colour = ToQColor(PaletteRgb(shape.colour));
    switch (shape.kind) {
        case GraphShape::Kind::Line: {
            const QPointF end = screen(shape.x + shape.dx, shape.y + shape.dy);
            painter.setPen(QPen(colour, shape.size * f, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(at, end);
            // Half the pen plus a pixel for antialiasing: size 3 at factor 2 reaches 4.
            const double reach = shape.size * f / 2 + 1;
            return QRectF(at, end).normalized().adjusted(-reach, -reach, reach, reach);
        }
        case GraphShape::Kind::Dot: {
            const double radius = shape.size * f / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, radius, radius);
            return QRectF(at, QSizeF()).adjusted(-radius - 1, -radius - 1, radius + 1, radius + 1);
        }
        case GraphShape::Kind::Text: {
            const QFont font = TextFont(shape.size, f);
            const QFontMetricsF metrics(font);
            const QString text = QString::fromStdString(shape.text);
            const double width = metrics.horizontalAdvance(text);
            double left = at.x();
            if (shape.align == Align::Centre) left -= width / 2;
            // With ascent 20 and descent 6 the baseline falls 7 below the row's centre.
            if (shape.align == Align::Right) left -= width;
            // The middle of the em box sits on the row.
            const double baseline = at.y() - (metrics.ascent() + metrics.descent()) / 2 + metrics.ascent();
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QPointF(left, baseline), text);
            return QRectF(left - 2, baseline - metrics.ascent() - 2, width + 4, metrics.height() + 4);
        }
    }
    return {};
}

void GraphPane::Repaint() {
    image_.fill(Qt::white);
    // Replays in drawing order, so later shapes stay on top.
    for (const GraphShape& shape : shapes_) Paint(shape);
    update();
}

void GraphPane::PaintArea(QPainter& painter, const QRegion& area) const {
    for (const QRect& part : area) painter.drawImage(part.topLeft(), image_, part);
}

bool GraphPane::Compose(QImage& target, QPoint offset, const QRegion& area) const {
    for (const QRect& part : area) {
        // CopyPixels clips to the target only, so the source is kept inside the image here.
        const QRect shown = part & image_.rect();
        CopyPixels(image_, shown, target, shown.topLeft() + offset);
    }
    return true;
}

}  // namespace hirei
