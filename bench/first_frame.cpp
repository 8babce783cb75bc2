#include "bench/first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace hirei::bench {

FirstFrame::FirstFrame(QWidget& window, std::function<void()> shown) : window_(window), shown_(std::move(shown)) {
    window_.installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued: it runs once the paint of the window and its children is
        // done and the frame has gone to the screen.
        QMetaObject::invokeMethod(this, shown_, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace hirei::bench
