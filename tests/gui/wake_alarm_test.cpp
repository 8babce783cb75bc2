#include "ui/qt/port/wake_alarm.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace hirei {
namespace {

double NowMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

TEST(WakeAlarm, ARingIsForgottenByTheNextSettingReadOrNot) {
    WakeAlarm alarm;
    alarm.Set(NowMs() - 1);
    while (!alarm.HasRung()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    alarm.Set(NowMs() - 1);
    // Rung, once read and once not: a wait that took either for its own
    // would end at once.
    // Far enough ahead that no pause of a loaded machine reaches it.
    alarm.Set(NowMs() + 60000);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_FALSE(alarm.HasRung());
    alarm.Clear();
    EXPECT_FALSE(alarm.Deadline());
}

TEST(WakeAlarm, RingsInTheDispatcherAndInASleepThatHandlesNoEvents) {
    WakeAlarm alarm;
    alarm.Set(NowMs() + 2);
    while (!alarm.HasRung()) {
        // This wait blocks until something arrives, so the alarm itself must wake the dispatcher.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    alarm.Set(NowMs() + 2);
    alarm.SleepUntilRung();
    EXPECT_TRUE(alarm.HasRung());
    EXPECT_FALSE(handled) << "the sleep is deaf";
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_TRUE(handled);
}

}  // namespace
}  // namespace hirei
