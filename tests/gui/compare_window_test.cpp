#include <QAccessible>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/gui/graph_dots.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// The kept runs' first two colours, as the palette shows them.
const QColor kBlue(0, 90, 181);
const QColor kGreen(0, 158, 115);

// The plane's origin in the pane and the side of a grid cell.
constexpr double kOriginX = 196;
constexpr double kOriginY = 280;
constexpr double kCell = 28;

// Where the pixels of one colour lie, as grid cells from the origin (up
// positive), and the slope of the line through the origin that fits them.
struct Ink {
    int pixels = 0;
    double slope = 0;
    double farthest = 0;
};

Ink InkOf(const QImage& pane, const QColor& colour) {
    double xy = 0;
    double xx = 0;
    Ink ink;
    for (int y = 0; y < pane.height(); ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            if (pane.pixelColor(x, y) != colour) continue;
            const double across = (x - kOriginX) / kCell;
            const double up = (kOriginY - y) / kCell;
            xy += across * up;
            xx += across * across;
            ++ink.pixels;
            ink.farthest = std::max(ink.farthest, std::hypot(across, up));
        }
    }
    ink.slope = xx > 0 ? xy / xx : 0;
    return ink;
}

// How far each pixel of a colour lies from the line through the origin of
// the slope given, in pane pixels, at most.
double Spread(const QImage& pane, const QColor& colour, double slope) {
    double worst = 0;
    for (int y = 0; y < pane.height(); ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            if (pane.pixelColor(x, y) != colour) continue;
            const double across = x - kOriginX;
            const double up = kOriginY - y;
            worst = std::max(worst, std::fabs(up - slope * across) / std::hypot(1.0, slope));
        }
    }
    return worst;
}

// The pixels of a kept formula's ink: how many, how far the farthest lies
// from its own line, and how many lie nearer its own line than the other.
struct FormulaInk {
    int pixels = 0;
    double farthest = 0;
    int nearer_own = 0;
    void Add(double to_own, double to_other) {
        ++pixels;
        farthest = std::max(farthest, to_own);
        nearer_own += to_own < to_other;
    }
};

class CompareWindow : public OpenedWindow {
protected:
    QImage Pane() { return form.grab(form.graph().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    // A run stopped once its front has passed minute 4's mark, the last.
    void RunPastMinuteFour(bool east) {
        QTimer watch;
        watch.setInterval(2);
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            const int x = form.lesson().state.train_x;
            if (east ? x > 377 + 405 : x < 500 - 405) {
                watch.stop();
                Click("StopButton");
            }
        });
        watch.start();
        Click("StartButton");
    }

    std::string Description() {
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&form.graph());
        return pane == nullptr ? "" : pane->text(QAccessible::Description).toStdString();
    }
};

TEST_F(CompareWindow, TwoEastThreeEastAndTwoWestLeaveThreeLinesThroughTheOriginUntil初期設定) {
    Click("GraphBox");
    Click("CompareBox");
    ASSERT_TRUE(Element<QAbstractButton>("CompareBox")->isChecked());
    RunPastMinuteFour(true);
    TypeSpeed("3");
    RunPastMinuteFour(true);
    Click("WestOption");
    TypeSpeed("2");
    RunPastMinuteFour(false);

    const QImage pane = Pane();
    // Minute 4 of the kept y = 3x is 12 km and more: the plane's step is 5
    // km a cell (its values 10, 20, 30), so that the slopes in cells are the
    // speeds over 5.
    constexpr double kStep = 5;
    const Ink two = InkOf(pane, kBlue);
    const Ink three = InkOf(pane, kGreen);
    ASSERT_GT(two.pixels, 40) << "the kept y = 2x";
    ASSERT_GT(three.pixels, 40) << "the kept y = 3x";
    EXPECT_NEAR(two.slope * kStep, 2, 0.05);
    EXPECT_NEAR(three.slope * kStep, 3, 0.05);
    EXPECT_LT(Spread(pane, kBlue, two.slope), 4.5) << "one straight line of dashes and dots";
    EXPECT_LT(Spread(pane, kGreen, three.slope), 4.5);
    // Each from the origin to about minute 4.
    EXPECT_GT(two.farthest, 4 * std::hypot(1.0, 0.4) - 0.2);
    EXPECT_GT(three.farthest, 4 * std::hypot(1.0, 0.6) - 0.2);
    // The current run, red as ever: its trace on y = -2x, and its dots at
    // minutes 0 to 4, each a 3 x 3 square of red at least.
    const Ink current = InkOf(pane, kRed);
    EXPECT_NEAR(current.slope * kStep, -2, 0.05);
    for (int m = 0; m <= 4; ++m) {
        const int cx = static_cast<int>(std::lround(kOriginX + kCell * m));
        const int cy = static_cast<int>(std::lround(kOriginY + 2.0 * m / kStep * kCell));
        int red = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) red += pane.pixelColor(cx + dx, cy + dy) == kRed;
        }
        EXPECT_EQ(red, 9) << "the dot of minute " << m;
    }
    EXPECT_EQ(Description(), "y = 2x、y = 3x、y = −2x");

    Click("ResetButton");
    const QImage reset = Pane();
    EXPECT_EQ(InkOf(reset, kBlue).pixels, 0);
    EXPECT_EQ(InkOf(reset, kGreen).pixels, 0);
    EXPECT_EQ(Description(), "");
    EXPECT_TRUE(Element<QAbstractButton>("CompareBox")->isChecked()) << "the box stays as it was";

    // The formulas: the ink on the plane that went with them (the reset
    // plane is the same but for its step, 2, whose values stand in the same
    // places), off the kept lines and their dots, read by its hue: the
    // blue's and the green's each beside its own line, none black.
    const auto to_line = [](double x, double y, double slope, double reach) {
        const double across = x - kOriginX;
        const double up = kOriginY - y;
        const double t = std::clamp((across + up * slope) / (1 + slope * slope), 0.0, reach * kCell);
        return std::hypot(across - t, up - t * slope);
    };
    const auto off_the_lines = [&](int x, int y) {
        for (const Ink& line : {two, three}) {
            if (to_line(x, y, line.slope, 4.1) < 4) return false;
            for (int m = 0; m <= 4; ++m) {
                if (std::hypot(x - kOriginX - m * kCell, kOriginY - m * kCell * line.slope - y) < 7) return false;
            }
        }
        return true;
    };
    FormulaInk blue_ink;
    FormulaInk green_ink;
    int black = 0;
    for (int y = 100; y < 460; ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            const QColor c = pane.pixelColor(x, y);
            // Right of the y axis's values, which change with the step.
            if (x < 248 || c == reset.pixelColor(x, y) || !off_the_lines(x, y)) continue;
            if (c.saturation() < 60) {
                black += c.value() < 100;
                continue;
            }
            if (std::abs(c.hsvHue() - kBlue.hsvHue()) < 8)
                blue_ink.Add(to_line(x, y, two.slope, 4.1), to_line(x, y, three.slope, 4.1));
            if (std::abs(c.hsvHue() - kGreen.hsvHue()) < 8)
                green_ink.Add(to_line(x, y, three.slope, 4.1), to_line(x, y, two.slope, 4.1));
        }
    }
    EXPECT_GT(blue_ink.pixels, 120) << "y = 2x written in its line's blue";
    EXPECT_GT(green_ink.pixels, 120) << "y = 3x written in its line's green";
    // No pixel of it farther from its line than a formula is long.
    EXPECT_LT(blue_ink.farthest, 90) << "y = 2x beside its line";
    EXPECT_LT(green_ink.farthest, 90) << "y = 3x beside its line";
    EXPECT_GT(green_ink.nearer_own, green_ink.pixels / 2) << "y = 3x nearer its line than y = 2x's";
    EXPECT_LT(black, 20) << "no formula of a kept run in black";
}

TEST_F(CompareWindow, TheBoxStandsBesideTheGraphIn比例WithItsNameAndKey) {
    QWidget* box = form.element("CompareBox");
    EXPECT_FALSE(box->isVisible()) << "a lesson without the graph looks as it did";
    // Its key does nothing while it is hidden, as no click could reach it.
    QTest::keyClick(form.element("ResetButton"), Qt::Key_C);
    Click("GraphBox");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(box)->isChecked()) << "no one saw it change";
    EXPECT_EQ(box->accessibleName().toStdString(), "くらべる");
    EXPECT_EQ(box->toolTip().toStdString(), "くらべる（C）");
    QTest::keyClick(form.element("ResetButton"), Qt::Key_C);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(box)->isChecked());
    Click("InverseOption");
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(Element<QAbstractButton>("CurveBox")->isVisible()) << "曲線 in its place";
    QTest::keyClick(form.element("ResetButton"), Qt::Key_C);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(box)->isChecked()) << "untouched in 反比例";
    Click("ProportionOption");
    EXPECT_TRUE(box->isVisible());
    Click("GraphBox");
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(box)->isChecked()) << "hidden with the graph, still ticked";
}

}  // namespace
}  // namespace hirei
