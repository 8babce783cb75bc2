#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hirei {

inline const QColor kRed(255, 0, 0);

// The centres of the graph's large dots: the places where a 5 x 5 square is
// all pure red, which a trail of small points or a curve is too thin to
// hold, taken together when they lie close; left to right.
inline std::vector<QPointF> LargeDotCentres(const QImage& pane) {
    struct Blob {
        double x = 0;
        double y = 0;
        int count = 0;
    };
    std::vector<Blob> blobs;
    for (int y = 2; y < pane.height() - 2; ++y) {
        for (int x = 2; x < pane.width() - 2; ++x) {
            bool all = true;
            for (int dy = -2; dy <= 2 && all; ++dy) {
                for (int dx = -2; dx <= 2 && all; ++dx) all = pane.pixelColor(x + dx, y + dy) == kRed;
            }
            if (!all) continue;
            Blob* near = nullptr;
            for (Blob& b : blobs) {
                if (std::hypot(b.x / b.count - x, b.y / b.count - y) < 8) near = &b;
            }
            if (near == nullptr) near = &blobs.emplace_back();
            near->x += x;
            near->y += y;
            ++near->count;
        }
    }
    std::vector<QPointF> out;
    for (const Blob& b : blobs) out.emplace_back(b.x / b.count, b.y / b.count);
    std::sort(out.begin(), out.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return out;
}

}  // namespace hirei
