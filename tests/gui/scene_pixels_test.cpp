/*
 * Clicks and types in the opened lesson window and compares grabbed pixels with the colours the
 * scene should have. The tests look at the window straight after a click on StartButton, so they
 * count on that click returning only when the run is over. A stop in mid-run therefore has to come
 * from a timer that the run's own waits deliver.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/number_text.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// The scene as the user sees it on the real window, after real clicks.
class ScenePixels : public OpenedWindow {
protected:
    // Whether every pixel of the rectangle has the colour.
    bool All(const QRect& area, const QColor& colour) {
        const QImage image = Grab(area);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != colour) return false;
            }
        }
        return true;
    }
};

TEST_F(ScenePixels, StartUpShowsTheEastBeamAndWestTurnsItAround) {
    for (int x : {26, 35, 44, 50}) EXPECT_EQ(Pixel(x, 175), kYellow) << x;
    EXPECT_EQ(Pixel(47, 171), kYellow);
    EXPECT_EQ(Pixel(47, 179), kYellow);
    Click("WestOption");
    // The mirror image of the columns above: 1000 - 26 = 974, 1000 - 35 = 965 and so on.
    for (int x : {974, 965, 956, 950}) EXPECT_EQ(Pixel(x, 175), kYellow) << x;
    EXPECT_TRUE(All(QRect(24, 170, 28, 11), kWhite)) << "the east beam is erased";
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(-100, 600));
    EXPECT_EQ(Painted("WestTrain").place.topLeft(), QPoint(977, 136));
}

TEST_F(ScenePixels, TheNumberLineBoxDrawsAndClearsItsBand) {
    Click("NumberLineBox");
    // The band is rows 219 to 221; the white rows on either side pin its thickness.
    EXPECT_TRUE(All(QRect(0, 219, 1000, 3), kBlack));
    EXPECT_TRUE(All(QRect(0, 218, 1000, 1), kWhite));
    EXPECT_TRUE(All(QRect(0, 222, 1000, 1), kWhite));
    Click("NumberLineBox");
    EXPECT_TRUE(All(QRect(0, 209, 1000, 53), kWhite));
}

TEST_F(ScenePixels, ABoardRunLeavesATickAtEveryMinuteUpToFour) {
    TypeSpeed("40");
    for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) Click(box);
    Click("StartButton");
    for (int tick : {500, 600, 700, 800, 900}) {
        EXPECT_TRUE(All(QRect(tick - 1, 209, 3, 23), kBlack)) << tick;
        EXPECT_TRUE(All(QRect(tick + 2, 223, 1, 9), kWhite)) << tick;
    }
    // A tick at 1000 would cover columns 999 to 1001, so its left column would show here. Rows 219
    // to 222 are left out because the band runs through them.
    EXPECT_TRUE(All(QRect(996, 223, 4, 9), kWhite)) << "no tick at the edge";
    EXPECT_TRUE(All(QRect(996, 209, 4, 10), kWhite));
    EXPECT_EQ(Element<QLineEdit>("ClockBox")->text(), QStringLiteral(" 6"));
}

TEST_F(ScenePixels, AStopClickedInsideARunsWaitHaltsItAndForwardLandsOnTheNextMinute) {
    TypeSpeed("20");
    Click("NumberLineBox");
    // A timer looks in on the run from inside its waits and clicks Stop
    // once the front has passed Ａ, however fast the machine draws.
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
        if (form.lesson().state.train_x > 450) {
            // Stopped before the click, so that events handled during it cannot click a second
            // time.
            watch.stop();
            Click("StopButton");
        }
    });
    watch.start();
    Click("StartButton");
    const int stopped = Painted("EastTrain").place.x();
    // At left 377 the front of the 123 pixel wide train is at 500, on Ａ.
    EXPECT_GT(stopped, 377);
    EXPECT_LT(stopped, 1000);
    ASSERT_TRUE(form.element("ForwardButton")->isEnabled());
    Click("ForwardButton");
    const int front = Painted("EastTrain").place.x() + 123;
    EXPECT_EQ(front % 100, 0);
    // Stopped at 460, the front is at 583; the step takes it to 600, which is above 583, at most
    // 683, and gives minute (600 - 500) / 100 = 1.
    EXPECT_GT(front, stopped + 123);
    EXPECT_LE(front, stopped + 123 + 100);
    const std::int16_t minute = static_cast<std::int16_t>((front - 500) / 100);
    EXPECT_EQ(Element<QLineEdit>("ClockBox")->text().toStdString(), NumberText(minute));
    EXPECT_TRUE(All(QRect(front - 1, 209, 3, 23), kBlack)) << "the step's tick";
}

}  // namespace
}  // namespace hirei
