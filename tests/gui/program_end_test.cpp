#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/gui/form1_fixture.h"

namespace hirei {
namespace {

// 終了 and the close box end the program at once with status 0 and print
// nothing, wherever the animation stands when they come.
class Ending : public OpenedForm1, public ::testing::WithParamInterface<bool> {
protected:
    void EndLater(int ms) {
        QTimer::singleShot(ms, &form, [this] {
            if (GetParam()) {
                Click("Command6");
            } else {
                form.close();
            }
        });
    }
    // Stopped after a quick run, so that Stop and the steps are unlocked.
    void StopAfterAQuickRun() {
        Click("Check1(0)");
        TypeSpeed("40");
        Click("Command2");
        Click("Command3");
    }
    // Runs what starts the animation; only the program end may leave it.
    void ExpectEndsDuring(const std::function<void()>& animation) {
        EXPECT_EXIT(
            {
                animation();
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "^$");
    }
};

TEST_P(Ending, InTheApproachPhase) {
    Click("Check1(0)");
    ExpectEndsDuring([this] {
        EndLater(150);
        Click("Command2");
    });
}

TEST_P(Ending, InTheTimedPhase) {
    Click("Check1(0)");
    TypeSpeed("20");
    ExpectEndsDuring([this] {
        EndLater(800);
        Click("Command2");
    });
}

TEST_P(Ending, DuringAStep) {
    StopAfterAQuickRun();
    TypeSpeed(" 2");
    ExpectEndsDuring([this] {
        EndLater(150);
        Click("Command5");
    });
}

TEST_P(Ending, DuringTheWaitOfAReset) {
    TypeSpeed("0.02");  // a frame of one second
    ExpectEndsDuring([this] {
        EndLater(150);
        Click("Command1");
    });
}

TEST_P(Ending, WithAStepNestedInsideARun) {
    StopAfterAQuickRun();
    TypeSpeed(" 2");
    ExpectEndsDuring([this] {
        QTimer::singleShot(100, &form, [this] { Click("Command3"); });
        QTimer::singleShot(200, &form, [this] { Click("Command4"); });
        EndLater(400);
        Click("Command2");
    });
}

INSTANTIATE_TEST_SUITE_P(ExitButtonAndCloseBox, Ending, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ExitButton" : "CloseBox";
                         });

}  // namespace
}  // namespace hirei
