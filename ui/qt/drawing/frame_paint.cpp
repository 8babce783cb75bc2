#include "ui/qt/drawing/frame_paint.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "ui/qt/drawing/self_painted.h"

namespace hirei {
namespace {

struct Part {
    const SelfPainted* widget;
    // In the widget's pixels, and where its top left lies in the window.
    QRegion area;
    QPoint offset;
};

// The backing store's pixels where they can be written by hand: one device
// pixel a pixel, opaque or premultiplied 32 bits.
QImage* HandPaintable(QPaintDevice* device) {
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool formats =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return formats && image->devicePixelRatio() == 1 ? image : nullptr;
}

bool Overlaps(const QWidget& other, const QRegion& area, const QRect& bounds, QPoint shift) {
    const QRect place = other.geometry().translated(shift);
    return other.isVisible() && bounds.intersects(place) && area.intersects(place);
}

}  // namespace

FramePaint::FramePaint(QWidget& window, std::initializer_list<SelfPainted*> widgets)
    : QObject(&window), window_(window), widgets_(widgets) {
    // Changes made outside a frame wait show before the thread sleeps.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &FramePaint::PaintTouched);
}

bool FramePaint::Overlapped(const SelfPainted& widget, const QRegion& area) const {
    const QRect bounds = area.boundingRect();
    for (const QObject* child : widget.children()) {
        if (child->isWidgetType() && Overlaps(*static_cast<const QWidget*>(child), area, bounds, {})) return true;
    }
    const QPoint shift = -widget.pos();
    for (const QObject* child : window_.children()) {
        if (!child->isWidgetType()) continue;
        const auto* other = static_cast<const QWidget*>(child);
        const bool self_painted = std::find(widgets_.begin(), widgets_.end(), other) != widgets_.end();
        if (!self_painted && Overlaps(*other, area, bounds, shift)) return true;
    }
    return false;
}

void FramePaint::PaintTouched() {
    // Most calls come after the frame's paint, with nothing touched since.
    if (std::none_of(widgets_.begin(), widgets_.end(), [](const SelfPainted* w) { return w->touched(); })) return;
    QWindow* handle = window_.windowHandle();
    QBackingStore* store = window_.backingStore();
    // A store not yet resized to the window waits for the toolkit's repaint.
    const bool shown = handle != nullptr && handle->isExposed() && store != nullptr && store->size() == window_.size();
    std::vector<Part> parts;
    QRegion joined;
    for (SelfPainted* widget : widgets_) {
        QRegion area = widget->TakeTouched();
        // A hidden widget is painted whole when it shows again.
        if (area.isEmpty() || !widget->isVisible()) continue;
        const QPoint offset = widget->mapTo(&window_, QPoint(0, 0));
        // Only what lies in the window shows.
        area &= window_.rect().translated(-offset);
        if (area.isEmpty()) continue;
        if (!shown || widget->parentWidget() != &window_ || Overlapped(*widget, area)) {
            widget->repaint(area);
            continue;
        }
        parts.push_back({widget, area, offset});
        joined += area.translated(offset);
    }
    if (joined.isEmpty()) return;
    store->beginPaint(joined);
    QPaintDevice* device = store->paintDevice();
    QImage* image = HandPaintable(device);
    std::optional<QPainter> painter;
    for (const Part& part : parts) {
        if (image != nullptr && part.widget->Compose(*image, part.offset, part.area)) continue;
        if (!painter) painter.emplace(device);
        painter->save();
        painter->translate(part.offset);
        part.widget->PaintArea(*painter, part.area);
        painter->restore();
    }
    painter.reset();
    store->endPaint();
    store->flush(joined, handle);
}

}  // namespace hirei
