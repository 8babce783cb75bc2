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
    const qsizetype pixel = sizeof(QRgb);
    // The rows' addresses once: asking the image for each row checks each
    // time whether it must be copied before it is written.
    uchar* to_row = to.bits() + target.top() * to.bytesPerLine() + target.left() * pixel;
    const uchar* from_row = from.constBits() + source.top() * from.bytesPerLine() + source.left() * pixel;
    for (int row = 0; row < target.height(); ++row) {
        std::memcpy(to_row, from_row, bytes);
        to_row += to.bytesPerLine();
        from_row += from.bytesPerLine();
    }
}

}  // namespace hirei
