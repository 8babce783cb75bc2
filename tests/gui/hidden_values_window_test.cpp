#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/gui/graph_dots.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// A red pixel of the pane: a trace, a dot or the curve, edges smoothed.
bool Reddish(const QColor& c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; }

const QColor kCard(255, 192, 112);

// Covered runs in the real window, worked with the mouse and the keys, read
// from the pixels of the graph pane and the board.
class HiddenValuesWindow : public OpenedWindow {
protected:
    QImage Pane() { return form.grab(form.graph().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
    QString Description() {
        return QAccessible::queryAccessibleInterface(&form.graph())->text(QAccessible::Description);
    }
    void Pick(const char* box, const char* item) {
        auto* combo = Element<QComboBox>(box);
        const int index = combo->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The pane's columns from left to right that hold a red pixel.
    static std::vector<bool> RedColumns(const QImage& pane) {
        std::vector<bool> out(pane.width());
        for (int x = 0; x < pane.width(); ++x) {
            for (int y = 0; y < pane.height() && !out[x]; ++y) out[x] = Reddish(pane.pixelColor(x, y));
        }
        return out;
    }
    // The centres of the red shapes apart from each other, such as the
    // dots of the 反比例 lesson at places between pixels; left to right.
    static std::vector<QPointF> RedBlobs(const QImage& pane) {
        std::vector<bool> seen(static_cast<std::size_t>(pane.width() * pane.height()));
        std::vector<QPointF> out;
        for (int y = 0; y < pane.height(); ++y) {
            for (int x = 0; x < pane.width(); ++x) {
                if (seen[y * pane.width() + x] || !Reddish(pane.pixelColor(x, y))) continue;
                double sx = 0;
                double sy = 0;
                int n = 0;
                std::vector<QPoint> todo{{x, y}};
                seen[y * pane.width() + x] = true;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    sx += p.x();
                    sy += p.y();
                    ++n;
                    for (const QPoint& q : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                        if (!pane.rect().contains(q) || seen[q.y() * pane.width() + q.x()]) continue;
                        if (!Reddish(pane.pixelColor(q))) continue;
                        seen[q.y() * pane.width() + q.x()] = true;
                        todo.push_back(q);
                    }
                }
                out.emplace_back(sx / n, sy / n);
            }
        }
        std::sort(out.begin(), out.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        return out;
    }
    static int RightmostRed(const QImage& pane) {
        const std::vector<bool> red = RedColumns(pane);
        for (int x = pane.width() - 1; x >= 0; --x) {
            if (red[x]) return x;
        }
        return -1;
    }
    bool CardIn(const QRect& area) {
        const QImage image = Grab(area);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == kCard) return true;
            }
        }
        return false;
    }
    void Key(Qt::Key key) { QTest::keyClick(&form, key); }
    void Tap(int x, int y) { QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
};

// 比例 at 10 km a minute, its plane 28 pixels a minute from x = 196 and
// 10 km a step up from y = 280.
TEST_F(HiddenValuesWindow, ACoveredProportionRunLeavesThePaneEmptyAndEachLiftShowsItsDotAndItsPiece) {
    Pick("SpeedBox", "10");
    Click("TableBox");
    Click("GraphBox");
    Click("HideBox");
    const QImage empty = Pane();
    Click("StartButton");
    // No trace, no dot, the same scale, no formula.
    EXPECT_EQ(Pane(), empty);
    EXPECT_EQ(Description().toStdString(), "");

    // The key lifts minutes 0 and 1: their dots and the piece between them,
    // nothing right of minute 1's dot; minute 2's card stays down.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QImage pane = Pane();
    std::vector<QPointF> dots = LargeDotCentres(pane);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[1].x(), 224, 1.0);
    EXPECT_NEAR(dots[1].y(), 252, 1.0);
    EXPECT_LE(RightmostRed(pane), 228);
    EXPECT_TRUE(Reddish(pane.pixelColor(210, 266))) << "the trace between minutes 0 and 1";
    EXPECT_TRUE(CardIn({680, 358, 45, 31}));

    // Minute 3 out of turn: its dot alone, no trace to it across minute 2.
    Tap(795, 372);
    pane = Pane();
    dots = LargeDotCentres(pane);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_NEAR(dots[2].x(), 280, 1.0);
    EXPECT_NEAR(dots[2].y(), 196, 1.0);
    const std::vector<bool> red = RedColumns(pane);
    EXPECT_EQ(std::count(red.begin() + 229, red.begin() + 276, true), 0) << "red between minutes 1 and 3";
    EXPECT_LE(RightmostRed(pane), 284);
    EXPECT_EQ(Description().toStdString(), "");

    // K unticks the hide box: the whole run's trace, to minute 6, and the
    // formula.
    Key(Qt::Key_K);
    pane = Pane();
    EXPECT_GE(RightmostRed(pane), 362);
    EXPECT_TRUE(Reddish(pane.pixelColor(252, 224))) << "minute 2's dot";
    EXPECT_EQ(Description().toStdString(), "y = 10x");
}

// 反比例 with Ｂ 6 km east: a slow covered run at 0.9 would take 6.67
// minutes, beyond the plane's 6; a fast one at 6 takes 1.
TEST_F(HiddenValuesWindow, ACoveredInverseRunKeepsItsTimeTheScaleAndTheCurveOffThePane) {
    Click("InverseOption");
    Pick("DistanceBox", " 6");
    Click("TableBox");
    Click("GraphBox");
    Click("HideBox");
    auto* curve = Element<QAbstractButton>("CurveBox");
    EXPECT_FALSE(curve->isEnabled());
    Click("CurveBox");
    EXPECT_FALSE(curve->isChecked());
    const QImage empty = Pane();
    // The fast run first: the note of a run without a column goes with the
    // next run.
    for (const char* speed : {"6", ".9"}) {
        TypeSpeed(speed);
        Click("StartButton");
        EXPECT_EQ(Pane(), empty) << speed;
        EXPECT_FALSE(curve->isEnabled()) << speed;
    }
    EXPECT_EQ(Description().toStdString(), "");

    // The key lifts x = 0.9's time first: its dot, on a plane re-scaled to
    // 2 minutes a step for it.
    Key(Qt::Key_Down);
    QImage pane = Pane();
    std::vector<QPointF> dots = RedBlobs(pane);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x(), 196 + 0.9 * 28, 1.0);
    EXPECT_NEAR(dots[0].y(), 280 - 6.0 / 0.9 / 2 * 28, 1.0);
    EXPECT_TRUE(CardIn({925, 358, 45, 31})) << "x = 6's time still covered";
    // A tap on x = 6's card: its dot at (6, 1), and still no curve.
    Tap(940, 372);
    pane = Pane();
    dots = RedBlobs(pane);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[1].x(), 196 + 6 * 28, 1.0);
    EXPECT_NEAR(dots[1].y(), 280 - 14, 1.0);
    EXPECT_FALSE(Reddish(pane.pixelColor(196 + 2 * 28, 280 - 42))) << "the curve at (2, 3)";
    EXPECT_EQ(Description().toStdString(), "");

    // Unticked, the box comes back, and ticked the curve draws.
    Key(Qt::Key_K);
    EXPECT_TRUE(curve->isEnabled());
    Click("CurveBox");
    EXPECT_TRUE(Reddish(Pane().pixelColor(196 + 2 * 28, 280 - 42)));
    EXPECT_EQ(Description().toStdString(), "y = 6/x");
}

}  // namespace
}  // namespace hirei
