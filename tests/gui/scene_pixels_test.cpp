#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/number_conversions.h"
#include "tests/gui/form1_fixture.h"

namespace hirei {
namespace {

// The scene as the user sees it on the real window, after real clicks.
class ScenePixels : public OpenedForm1 {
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
    Click("Option1(1)");
    for (int x : {974, 965, 956, 950}) EXPECT_EQ(Pixel(x, 175), kYellow) << x;
    EXPECT_TRUE(All(QRect(24, 170, 28, 11), kWhite)) << "the east beam is erased";
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(-100, 600));
    EXPECT_EQ(form.element("Image4")->pos(), QPoint(977, 136));
}

TEST_F(ScenePixels, TheNumberLineBoxDrawsAndClearsItsBand) {
    Click("Check1(0)");
    EXPECT_TRUE(All(QRect(0, 219, 1000, 3), kBlack));
    EXPECT_TRUE(All(QRect(0, 218, 1000, 1), kWhite));
    EXPECT_TRUE(All(QRect(0, 222, 1000, 1), kWhite));
    Click("Check1(0)");
    EXPECT_TRUE(All(QRect(0, 209, 1000, 53), kWhite));
}

TEST_F(ScenePixels, ABoardRunLeavesATickAtEveryMinuteUpToFour) {
    TypeSpeed("40");
    for (const char* box : {"Check1(0)", "Check1(1)", "Check2"}) Click(box);
    Click("Command2");
    for (int tick : {500, 600, 700, 800, 900}) {
        EXPECT_TRUE(All(QRect(tick - 1, 209, 3, 23), kBlack)) << tick;
        EXPECT_TRUE(All(QRect(tick + 2, 223, 1, 9), kWhite)) << tick;
    }
    EXPECT_TRUE(All(QRect(996, 223, 4, 9), kWhite)) << "no tick at the edge";
    EXPECT_TRUE(All(QRect(996, 209, 4, 10), kWhite));
    EXPECT_EQ(Element<QLineEdit>("Text1")->text(), QStringLiteral(" 6"));
}

TEST_F(ScenePixels, AStopClickedInsideARunsWaitHaltsItAndForwardLandsOnTheNextMinute) {
    TypeSpeed("20");
    Click("Check1(0)");
    // A timer looks in on the run from inside its waits and clicks Stop
    // once the front has passed Ａ, however fast the machine draws.
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
        if (form.runState().TrainX > 450) {
            watch.stop();
            Click("Command3");
        }
    });
    watch.start();
    Click("Command2");
    const int stopped = form.element("Image3")->x();
    EXPECT_GT(stopped, 377);
    EXPECT_LT(stopped, 1000);
    ASSERT_TRUE(form.element("Command4")->isEnabled());
    Click("Command4");
    const int front = form.element("Image3")->x() + 123;
    EXPECT_EQ(front % 100, 0);
    EXPECT_GT(front, stopped + 123);
    EXPECT_LE(front, stopped + 123 + 100);
    const std::int16_t minute = static_cast<std::int16_t>((front - 500) / 100);
    EXPECT_EQ(Element<QLineEdit>("Text1")->text().toStdString(), NumberText(minute));
    EXPECT_TRUE(All(QRect(front - 1, 209, 3, 23), kBlack)) << "the step's tick";
}

}  // namespace
}  // namespace hirei
