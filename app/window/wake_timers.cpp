/*
 * Ends each timer at its first firing or at Stop, whichever comes first; running_ holds the live
 * ids, so the later one does nothing.
 */
#include "app/window/wake_timers.h"

#include <QTimerEvent>

namespace hirei {

int WakeTimers::Start(int ms) {
    const int id = startTimer(ms, Qt::PreciseTimer);
    if (id != 0) {
        running_.insert(id);
    }
    return id;
}

void WakeTimers::Stop(int id) {
    if (running_.remove(id)) {
        killTimer(id);
    }
}

void WakeTimers::timerEvent(QTimerEvent* event) {
    Stop(event->timerId());
}

}  // namespace hirei
