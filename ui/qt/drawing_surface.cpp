#include "ui/qt/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "core/segment_raster.h"
#include "ui/qt/palette_colours.h"

namespace hirei {
DrawingSurface::DrawingSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

QRect DrawingSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    const QRgb rgb = PaletteRgb(colour);
    const QRect bounds = image_.rect();
    QRect touched;
    RasterizeSegment(x, y, x + dx, y + dy, [&](int left, int top, int width, int height) {
        const QRect part = QRect(left, top, width, height).intersected(bounds);
        if (part.isEmpty()) {
            return;
        }
        for (int row = part.top(); row <= part.bottom(); ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            std::fill(line + part.left(), line + part.right() + 1, rgb);
        }
        touched |= part;
    });
    return touched;
}

QRect DrawingSurface::Print(float x, float y, const QString& text, const QFont& font, const QColor& colour) {
    const QPoint topLeft(WholePixel(x), WholePixel(y));
    const QFontMetrics metrics(font);
    const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(colour);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.drawText(baseline, text);
    }
    // Synthetic bold can reach a pixel or two past the metrics.
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(baseline);
    return (cell | ink).adjusted(-2, -2, 2, 2).intersected(image_.rect());
}

}  // namespace hirei
