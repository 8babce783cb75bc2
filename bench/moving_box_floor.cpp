/*
 * Shows a bare widget and times frames that each move its box. One frame closure sleeps to a
 * deadline, moves the box and runs the event loop once. The settling frames and SampleFloor both
 * use it, so they share one chain of deadlines. No frame starts until the widget is painted and
 * exposed.
 */
#include "bench/moving_box_floor.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstdint>

#include "bench/frame_timer.h"
#include "bench/process_usage.h"

namespace hirei::bench {
namespace {

// Frames before the measured ones: the first show and the toolkit's first
// use of each path cost more than a frame.
constexpr std::size_t kSettlingFrames = 30;

class MovingBox : public QWidget {
public:
    MovingBox(QSize stage, QRect box) : box_(box) {
        // Qt does not clear the area before paintEvent with this set, so the white fill there must
        // cover the event's whole rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("floor"));
        resize(stage);
    }

    bool painted() const { return painted_; }

    void Step() {
        const QRect was = box_;
        // QRect's right() is the last column inside the box: on a stage 100 wide, a box 10 wide
        // goes from left 89 to 90, where right() is 99, and then back to 0.
        box_.moveLeft(box_.right() + 1 < width() ? box_.left() + 1 : 0);
        if (was.intersects(box_)) {
            update(was | box_);
        } else {
            update(was);
            update(box_);
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painter.fillRect(event->rect() & box_, QColor(0xcc, 0, 0));
        painted_ = true;
    }

private:
    QRect box_;
    bool painted_ = false;
};

}  // namespace

FloorFigures MeasureMovingBoxFloor(const BoxFloorPlan& plan, const FloorClocks& clocks) {
    MovingBox widget(plan.stage, plan.box);
    widget.show();
    while (!widget.painted() || widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FrameTimer timer;
    const auto period_ns = static_cast<std::int64_t>(plan.period_ms * 1e6);
    std::int64_t deadline_ns = WallNs();
    const auto frame = [&](std::size_t) {
        // Counted from the last deadline, not from the time now, so a late frame does not delay
        // the ones after it.
        deadline_ns += period_ns;
        timer.SleepUntil(deadline_ns);
        widget.Step();
        QCoreApplication::processEvents();
    };
    for (std::size_t i = 0; i < kSettlingFrames; ++i) frame(i);
    FloorFigures floor = SampleFloor(plan.period_ms, plan.frames, plan.samples, clocks, frame);
    widget.hide();
    QCoreApplication::processEvents();
    return floor;
}

}  // namespace hirei::bench
