#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/stage_scale.h"
#include "tests/gui/graph_dots.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// The graph pane as the user sees it, after real clicks.
class GraphWindow : public OpenedWindow {
protected:
    QImage Pane() { return form.grab(form.graph().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    std::vector<QPointF> DotCentres(const QImage& pane) { return LargeDotCentres(pane); }

    // Stops the run once the front has passed the given place.
    void StopPast(int train_x) {
        watch_.setInterval(2);
        QObject::connect(&watch_, &QTimer::timeout, &form, [this, train_x] {
            if (form.lesson().state.train_x > train_x) {
                watch_.stop();
                Click("StopButton");
            }
        });
        watch_.start();
    }

    // The pixel of the plane's origin in the pane.
    const QPointF origin{196, 280};
    QTimer watch_;
};

// Whether the dots lie on one line through the origin, one minute (28
// pixels) apart across, rising to the right (slope < 0 on the screen) or
// falling.
void ExpectOnALineThroughTheOrigin(const std::vector<QPointF>& dots, const QPointF& origin, double screen_slope) {
    for (const QPointF& d : dots) {
        const double across = d.x() - origin.x();
        EXPECT_NEAR(d.y() - origin.y(), screen_slope * across, 1.0) << d.x() << "," << d.y();
        EXPECT_NEAR(across / 28, std::round(across / 28), 0.05) << "not on a whole minute";
    }
}

TEST_F(GraphWindow, TickingTheBoxAddsThePaneRightOfTheStageAndUntickingTakesItAway) {
    Click("GraphBox");
    EXPECT_EQ(form.size(), QSize(1400, 509));
    EXPECT_EQ(form.graph().geometry(), QRect(1000, 0, 400, 509));
    EXPECT_TRUE(form.graph().isVisible());
    form.SetZoom(2);
    EXPECT_EQ(form.size(), QSize(2800, 1018)) << "zoom scales the whole";
    EXPECT_EQ(form.graph().geometry(), QRect(2000, 0, 800, 1018));
    form.SetZoom(1);
    Click("GraphBox");
    EXPECT_EQ(form.size(), QSize(1000, 509));
    EXPECT_FALSE(form.graph().isVisible());
    EXPECT_EQ(form.element("GraphBox")->accessibleName().toStdString(), "グラフ");
}

TEST_F(GraphWindow, TheKeyGActsAsAClickOnTheBoxAndItsTooltipSaysSo) {
    QWidget* box = form.element("GraphBox");
    EXPECT_EQ(box->toolTip().toStdString(), "グラフ（G）");
    QTest::keyClick(form.element("ResetButton"), Qt::Key_G);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(box)->isChecked());
    EXPECT_EQ(form.size(), QSize(1400, 509));
    QTest::keyClick(form.element("ResetButton"), Qt::Key_G);
    EXPECT_EQ(form.size(), QSize(1000, 509));
}

TEST_F(GraphWindow, TheFirstMinutesValueKeepsClearOfTheOriginsO) {
    Click("GraphBox");
    const QImage pane = Pane();
    // A column with ink in the row of the minutes' values under the x axis,
    // where a rising line leaves the plane free.
    const auto inked = [&](int x) {
        for (int y = 288; y <= 308; ++y) {
            if (qGray(pane.pixel(x, y)) < 128) return true;
        }
        return false;
    };
    // From the y axis rightwards: the "O", then white, then the "2", which
    // stands on the grid line of minute 2 (x 252).
    int x = 199;
    while (x < 240 && !inked(x)) ++x;
    while (x < 240 && inked(x)) ++x;
    const int o_right = x - 1;
    while (x < 280 && !inked(x)) ++x;
    const int two_left = x;
    while (x < 280 && inked(x)) ++x;
    EXPECT_NEAR((two_left + x - 1) / 2.0, 252, 2) << "the 2 on its grid line";
    EXPECT_GE(two_left - o_right - 1, 6) << "white columns between O and 2";
}

TEST_F(GraphWindow, FullScreenFitsTheStageAndThePaneTogether) {
    Click("GraphBox");
    form.SetFullScreen(true);
    const QRect screen = form.screen()->geometry();
    const StageFit fit = FitArea(screen.width(), screen.height(), 1400, 509);
    EXPECT_DOUBLE_EQ(form.stage().factor(), fit.factor);
    EXPECT_DOUBLE_EQ(form.graph().factor(), fit.factor);
    EXPECT_EQ(form.graph().x(), form.stage().geometry().right() + 1);
    EXPECT_LE(form.graph().geometry().right(), screen.width());
    form.SetFullScreen(false);
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1400, 509));
}

TEST_F(GraphWindow, AnEastboundRunAtTwoPutsFiveDotsOnARisingLineAndStepsBackPutOneBelowLeft) {
    Click("GraphBox");
    // Past the dot of minute 4, the last a run marks.
    StopPast(777 + 5);
    Click("StartButton");
    std::vector<QPointF> dots = DotCentres(Pane());
    ASSERT_EQ(dots.size(), 5u);
    ExpectOnALineThroughTheOrigin(dots, origin, -1);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x(), origin.x() + 28.0 * static_cast<double>(i), 1.0) << "equally spaced from the origin";
    }
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&form.graph());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(QAccessible::Name).toStdString(), "グラフ");
    EXPECT_EQ(pane->text(QAccessible::Description).toStdString(), "y = 2x");

    for (int i = 0; i < 5; ++i) Click("BackButton");
    EXPECT_EQ(Element<QLineEdit>("ClockBox")->text(), QStringLiteral("-1"));
    dots = DotCentres(Pane());
    ASSERT_EQ(dots.size(), 6u);
    ExpectOnALineThroughTheOrigin(dots, origin, -1);
    const auto below_left =
        std::find_if(dots.begin(), dots.end(), [&](const QPointF& d) { return d.x() < origin.x(); });
    ASSERT_NE(below_left, dots.end());
    EXPECT_NEAR(below_left->x(), origin.x() - 28, 1.0);
    EXPECT_NEAR(below_left->y(), origin.y() + 28, 1.0);
}

TEST_F(GraphWindow, WestboundTheLineFallsToTheRightAndNothingElseIsRed) {
    Click("WestOption");
    TypeSpeed("20");
    Click("GraphBox");
    Click("StartButton");
    const QImage pane = Pane();
    const std::vector<QPointF> dots = DotCentres(pane);
    ASSERT_EQ(dots.size(), 5u);
    ExpectOnALineThroughTheOrigin(dots, origin, 1);
    // Every pure red pixel lies on the line y = -20 x, drawn one step a cell.
    for (int y = 0; y < pane.height(); ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            if (pane.pixelColor(x, y) != kRed) continue;
            EXPECT_NEAR(y - origin.y(), x - origin.x(), 5.0) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace hirei
