#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// 終了 and the close box end the program at once with status 0 and print
// nothing, wherever the animation stands when they come.
class Ending : public OpenedWindow, public ::testing::WithParamInterface<bool> {
protected:
    void EndLater(int ms) {
        QTimer::singleShot(ms, &form, [this] { End(); });
    }
    // Ends the program from inside the animation once it stands where the
    // test wants it, however slowly a loaded machine runs it.
    void EndWhen(std::function<bool()> there) {
        auto* look = new QTimer(&form);
        look->setInterval(1);
        QObject::connect(look, &QTimer::timeout, &form, [this, look, there] {
            if (!there()) return;
            look->stop();
            End();
        });
        look->start();
    }
    void End() {
        if (GetParam()) {
            Click("ExitButton");
        } else {
            form.close();
        }
    }
    int TrainLeft() { return static_cast<int>(form.port().PictureLeft(Picture::EastTrain)); }
    // The front has passed Ａ: the run is timing its minutes.
    bool InTheTimedPhase() { return TrainLeft() + 123 > 520; }
    // Stopped after a quick run, so that Stop and the steps are unlocked.
    void StopAfterAQuickRun() {
        Click("NumberLineBox");
        TypeSpeed("40");
        Click("StartButton");
        Click("StopButton");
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
    Click("NumberLineBox");
    ExpectEndsDuring([this] {
        // The train has left its start and its front is still before Ａ.
        EndWhen([this] { return TrainLeft() > -100; });
        Click("StartButton");
    });
}

TEST_P(Ending, InTheTimedPhase) {
    Click("NumberLineBox");
    TypeSpeed("20");
    ExpectEndsDuring([this] {
        EndWhen([this] { return InTheTimedPhase(); });
        Click("StartButton");
    });
}

TEST_P(Ending, InTheTimedPhaseWithTheGraphPaneOpen) {
    Click("GraphBox");
    TypeSpeed("20");
    ExpectEndsDuring([this] {
        EndWhen([this] { return InTheTimedPhase(); });
        Click("StartButton");
    });
}

TEST_P(Ending, DuringAStep) {
    StopAfterAQuickRun();
    TypeSpeed(" 2");
    const int stopped = TrainLeft();
    ExpectEndsDuring([this, stopped] {
        EndWhen([this, stopped] { return TrainLeft() != stopped; });
        Click("BackButton");
    });
}

TEST_P(Ending, DuringTheWaitOfAReset) {
    TypeSpeed("0.02");  // a frame of one second
    ExpectEndsDuring([this] {
        // Due at once: it comes at the reset's first pump, in its wait.
        EndLater(0);
        Click("ResetButton");
    });
}

TEST_P(Ending, WithAStepNestedInsideARun) {
    StopAfterAQuickRun();
    TypeSpeed(" 2");
    ExpectEndsDuring([this] {
        QTimer::singleShot(100, &form, [this] { Click("StopButton"); });
        QTimer::singleShot(200, &form, [this] { Click("ForwardButton"); });
        EndLater(400);
        Click("StartButton");
    });
}

TEST_P(Ending, AtTheDeepestNestingWhileTheWindowHoldsInput) {
    TypeSpeed("0.1");
    ExpectEndsDuring([this] {
        NestToTheDeepest(form, [this] {
            if (GetParam()) {
                Click("ExitButton");
            } else {
                // As the window system sends it.
                QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
                QCoreApplication::processEvents();
            }
            std::_Exit(4);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(ExitButtonAndCloseBox, Ending, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ExitButton" : "CloseBox";
                         });

// Ctrl+Q ends the program at any depth, at once.
TEST_F(OpenedWindow, CtrlQEndsTheProgramAtTheDeepestNesting) {
    TypeSpeed("0.1");
    EXPECT_EXIT(
        {
            NestToTheDeepest(form, [this] {
                QTest::keyClick(form.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
                std::_Exit(4);
            });
        },
        ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace hirei
