#pragma once

#include <QImage>
#include <QRect>

#include <cstring>

namespace hirei {

// The rows of from's source rectangle into to, with their top left at the
// point, within to's bounds. Both hold 32-bit pixels.
inline void CopyPixels(const QImage& from, QRect source, QImage& to, QPoint at) {
    const QRect target = QRect(at, source.size()) & to.rect();
    if (target.isEmpty()) return;
    source = QRect(source.topLeft() + (target.topLeft() - at), target.size());
    const auto bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    const int pixel = static_cast<int>(sizeof(QRgb));
    for (int row = 0; row < target.height(); ++row) {
        std::memcpy(to.scanLine(target.top() + row) + target.left() * pixel,
                    from.constScanLine(source.top() + row) + source.left() * pixel, bytes);
    }
}

}  // namespace hirei
