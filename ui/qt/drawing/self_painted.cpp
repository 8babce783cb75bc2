#include "ui/qt/drawing/self_painted.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>

namespace hirei {

namespace {

// Beyond this many rectangles a touch joins the one it widens least.
constexpr std::size_t kMostRectangles = 16;

qint64 AreaOf(const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); }

// Whether painting both as their bounding rectangle costs at most a quarter
// more than painting them apart.
bool WorthJoining(const QRect& a, const QRect& b) { return AreaOf(a | b) * 4 <= (AreaOf(a) + AreaOf(b)) * 5; }

}  // namespace

// A frame makes hundreds of small touches (the pen's stamps, a train's old
// and new place) that mostly overlap: kept as a few rectangles widened as
// they come, they cost less than a region's banding on every touch, and the
// few pixels painted twice or painted unchanged cost less still.
void SelfPainted::Touch(const QRect& area) {
    // What lies outside the widget shows nowhere.
    QRect joined = area & rect();
    if (joined.isEmpty()) return;
    for (std::size_t i = 0; i < touched_.size();) {
        if (WorthJoining(touched_[i], joined)) {
            joined |= touched_[i];
            touched_.erase(touched_.begin() + static_cast<std::ptrdiff_t>(i));
            // The wider rectangle may now be worth joining to one passed over.
            i = 0;
        } else {
            ++i;
        }
    }
    if (touched_.size() == kMostRectangles) {
        const auto growth = [&joined](const QRect& r) { return AreaOf(r | joined) - AreaOf(r); };
        const auto least = std::min_element(touched_.begin(), touched_.end(),
                                            [&](const QRect& a, const QRect& b) { return growth(a) < growth(b); });
        joined |= *least;
        touched_.erase(least);
    }
    touched_.push_back(joined);
}

QRegion SelfPainted::TakeTouched() {
    QRegion area;
    for (const QRect& r : touched_) area += r;
    touched_.clear();
    return area;
}

bool SelfPainted::Compose(QImage&, QPoint, const QRegion&) const { return false; }

void SelfPainted::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintArea(painter, event->region());
}

}  // namespace hirei
