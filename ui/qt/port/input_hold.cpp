#include "ui/qt/port/input_hold.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <utility>

namespace hirei {
namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: return true;
        default: return false;
    }
}

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

}  // namespace

InputHold::InputHold(QWidget& window, Filter lets_through) : window_(window), lets_through_(std::move(lets_through)) {}

// The filter is the application's only while held; installed last, it sees
// each event before every other filter.
void InputHold::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held) {
        qApp->installEventFilter(this);
        return;
    }
    qApp->removeEventFilter(this);
    // Posted, they come before any input that follows, also to pumps nested
    // in the handlers they run; a new hold takes the rest again, in order.
    // Keys go to whichever widget has the focus when they are delivered, as
    // the window system's keys do.
    for (Waiting& w : waiting_) {
        QObject* receiver = IsKey(w.event->type()) ? window_.windowHandle() : w.receiver.data();
        if (receiver != nullptr) QCoreApplication::postEvent(receiver, w.event.release());
    }
    waiting_.clear();
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event->type())) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    if (lets_through_(*watched, *event)) return false;
    if (IsKey(event->type()) && static_cast<const QKeyEvent*>(event)->isAutoRepeat()) return true;
    const bool moves_again = event->type() == QEvent::MouseMove && !waiting_.empty() &&
                             waiting_.back().event->type() == QEvent::MouseMove && waiting_.back().receiver == watched;
    if (moves_again) waiting_.pop_back();
    waiting_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

}  // namespace hirei
