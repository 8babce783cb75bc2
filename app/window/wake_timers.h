#pragma once

#include <QObject>
#include <QSet>

namespace hirei {

// One-shot precise timers whose only job is to wake a blocked event pump.
// Each waiting pump holds its own id, so pumps nested inside one another
// never cancel each other's timer.
class WakeTimers : public QObject {
public:
    int Start(int ms);
    // Safe whether or not the timer has already fired.
    void Stop(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QSet<int> running_;
};

}  // namespace hirei
