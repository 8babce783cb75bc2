#include <QPainter>

#include <algorithm>

#include "palette.h"
#include "pictures.h"

// Drawn on a grid of size / 16 pixels with whole-pixel rectangles and no
// smoothing, so that every size is sharp rather than a scaled copy.
QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    const int unit = std::max(1, size / 16);
    const int line = std::max(1, unit / 2);
    const QRect outer(QPoint(unit, 2 * unit), QPoint(15 * unit - 1, 14 * unit - 1));
    const QRect inner = outer.adjusted(line, line, -line, -line);
    const QRect bar(inner.topLeft(), QSize(inner.width(), 3 * unit));

    painter.fillRect(outer, palette::kIconFrame);
    painter.fillRect(inner, palette::kIconWindow);
    painter.fillRect(bar, palette::kIconBar);
    painter.fillRect(QRect(inner.left(), bar.bottom() + 1, inner.width(), line), palette::kIconFrame);

    // Larger sizes have room for a close box at the right of the bar.
    if (unit >= 2) {
        const int box = 2 * unit;
        const QRect close(bar.right() - unit / 2 - box + 1, bar.top() + (bar.height() - box) / 2, box, box);
        painter.fillRect(close, palette::kIconFrame);
        painter.fillRect(close.adjusted(line, line, -line, -line), palette::kIconWindow);
    }
    return image;
}
