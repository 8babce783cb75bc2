/*
 * Works the 反比例 lesson through its own controls and checks the outcome in two ways: by what the
 * widgets and the stage's drawing record report, and by the pixels grabbed from the window. The
 * fixture chooses the lesson before each test, which then starts from a distance of 12 and a speed
 * of 1. A test sets distance, direction and speed first and clicks StartButton last. The checks
 * follow that click at once, so they count on the run being over when it returns. Several runs in
 * one test add up in the same table and graph.
 */
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/gui/graph_dots.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// A pixel of the red curve, its edges smoothed.
bool Reddish(const QColor& c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; }

// The 反比例 lesson in the real window, worked with the mouse and the keys.
class InverseWindow : public OpenedWindow {
protected:
    void SetUp() override {
        OpenedWindow::SetUp();
        Click("InverseOption");
    }
    // RGB32 has no transparency, so the colour checks compare plain red, green and blue values.
    QImage Pane() { return form.grab(form.graph().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
    // Chooses an entry as a user would. The text must match the list exactly, with the leading
    // space of " 3" or the minus of "-3".
    void Pick(const char* box, const char* item) {
        auto* combo = Element<QComboBox>(box);
        const int index = combo->findText(QString::fromUtf8(item));
        // A failed ASSERT leaves only Pick: the test itself goes on with the old choice.
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit combo->activated(index);
    }
    // The table's y row as the stage still shows it: column x to its text.
    // A print in the row at any other place than a column's fails.
    std::map<int, std::string> TimesShown() {
        // Where each column of x = -6 to 6 prints, 72 pixels apart.
        static const std::map<int, int> kColumnOfLeft = {
            {66, -6}, {138, -5}, {210, -4}, {282, -3}, {354, -2}, {426, -1}, {498, 0},
            {570, 1}, {642, 2},  {714, 3},  {786, 4},  {858, 5},  {930, 6},
        };
        std::map<int, std::string> out;
        form.stage().drawing().record().Replay(
            [](StageRect, Colour) {},
            [&](const DrawingRecord::Printed& p) {
                // Prints at other heights, such as those of the x row at 310, are passed over.
                if (p.y != 360) return;
                const auto column = kColumnOfLeft.find(static_cast<int>(p.x));
                // The cast drops a fraction, so a print at 714.5 would find column 3; comparing
                // with the uncut x turns it away.
                if (column == kColumnOfLeft.end() || static_cast<float>(column->first) != p.x) {
                    ADD_FAILURE() << "a y at " << p.x << ": " << p.text;
                    return;
                }
                // A print replayed later replaces an earlier one in the same column, and a column
                // without a print has no entry in the map.
                out[column->second] = p.text;
            });
        return out;
    }
    QString Description() {
        return QAccessible::queryAccessibleInterface(&form.graph())->text(QAccessible::Description);
    }
};

TEST_F(InverseWindow, TheOptionAndTheKeySwitchTheStageAndTheOptionsNameTheKey) {
    EXPECT_TRUE(Element<QComboBox>("DistanceBox")->isVisible());
    EXPECT_TRUE(Element<QAbstractButton>("CurveBox")->isVisible());
    EXPECT_TRUE(Painted("PointBLabel").shown);
    // Ｂ lies 400 pixels from Ａ's dot at 490 for a distance of 12: 890 to the east, and 490 - 400 =
    // 90 for -12 below.
    EXPECT_EQ(Painted("PointBDot").place.left(), 890);
    auto* speed = Element<QComboBox>("SpeedBox");
    ASSERT_EQ(speed->count(), 6);
    EXPECT_EQ(speed->itemText(5).toStdString(), " 6");
    EXPECT_EQ(speed->currentText().toStdString(), " 1");
    EXPECT_EQ(form.element("InverseOption")->toolTip().toStdString(), "反比例（H）");
    EXPECT_TRUE(Element<QAbstractButton>("EastOption")->isChecked()) << "the lessons' options are a group of their own";

    Pick("DistanceBox", "-12");
    EXPECT_EQ(Painted("PointBDot").place.left(), 90) << "Ｂ west of Ａ";

    // H goes to whichever control has the key, here a button, and switches to the other lesson;
    // the second H must bring this one back.
    QTest::keyClick(form.element("StartButton"), Qt::Key_H);
    EXPECT_TRUE(Element<QAbstractButton>("ProportionOption")->isChecked());
    EXPECT_FALSE(Element<QComboBox>("DistanceBox")->isVisible());
    EXPECT_FALSE(Painted("PointBLabel").shown);
    EXPECT_EQ(speed->count(), 7);
    EXPECT_EQ(speed->currentText().toStdString(), " 2");
    QTest::keyClick(form.element("StartButton"), Qt::Key_H);
    EXPECT_TRUE(Element<QAbstractButton>("InverseOption")->isChecked());
}

TEST_F(InverseWindow, RunsAtOneToSixFillTheTableAndPutTheirDotsOnTheCurve) {
    Click("TableBox");
    Click("GraphBox");
    for (const char* speed : {" 1", " 2", " 3", " 4", " 6"}) {
        Pick("SpeedBox", speed);
        Click("StartButton");
    }
    // Speed 5 is not run, so column 5 must be absent from the map, while column 0 holds its ×
    // without a run.
    const std::map<int, std::string> times = TimesShown();
    EXPECT_EQ(times, (std::map<int, std::string>{{0, "×"}, {1, " 12"}, {2, " 6"}, {3, " 4"}, {4, " 3"}, {6, " 2"}}));
    const std::vector<QPointF> dots = LargeDotCentres(Pane());
    ASSERT_EQ(dots.size(), 5u);
    // The plane's origin at (196, 280), 28 pixels a grid step, 2 minutes a
    // step up.
    for (const QPointF& d : dots) {
        // Turns a dot's pixels back into lesson values. The dot for speed 3 is at (280, 224): x =
        // 84 / 28 = 3 and y = 56 / 28 * 2 = 4, which is 12 / 3.
        const double x = (d.x() - 196) / 28;
        EXPECT_NEAR((280 - d.y()) / 28 * 2, 12 / x, 0.05) << d.x() << "," << d.y();
    }
    EXPECT_EQ(Description().toStdString(), "y = 12/x");

    // Westbound, the list holds the speeds negative.
    Click("WestOption");
    // Has to follow the click on WestOption, since "-3" is not in the eastbound list.
    Pick("SpeedBox", "-3");
    Click("StartButton");
    EXPECT_EQ(TimesShown().at(-3), "-4");
    // The westbound dot is the leftmost of the six, so front() finds it only if the dots are
    // listed from left to right.
    const QPointF third = LargeDotCentres(Pane()).front();
    EXPECT_NEAR(third.x(), 196 - 3 * 28, 1.0);
    EXPECT_NEAR(third.y(), 280 + 2 * 28, 1.0) << "(-3, -4) in the third quadrant";
}

TEST_F(InverseWindow, ANegativeDistanceDotsTheSecondAndFourthQuadrantsAndTheCurveFollows) {
    Click("GraphBox");
    Pick("DistanceBox", "-12");
    Pick("SpeedBox", " 6");
    Click("StartButton");
    // The distance and the size of the speed stay; only the speed's sign turns, so the second run
    // is at -6 and gives -12 / -6 = 2.
    Click("WestOption");
    Click("StartButton");
    const std::vector<QPointF> dots = LargeDotCentres(Pane());
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0].x(), 196 - 6 * 28, 1.0);
    EXPECT_NEAR(dots[0].y(), 280 - 28, 1.0) << "(-6, 2)";
    EXPECT_NEAR(dots[1].x(), 196 + 6 * 28, 1.0);
    EXPECT_NEAR(dots[1].y(), 280 + 28, 1.0) << "(6, -2)";
    // The description writes the typographic minus sign, not the hyphen that the lists use in
    // "-12".
    EXPECT_EQ(Description().toStdString(), "y = −12/x");

    Click("CurveBox");
    const QImage pane = Pane();
    // The curve passes (-2, 6) and (3, -4), and nothing red lies on the y
    // axis between the branches.
    EXPECT_TRUE(Reddish(pane.pixelColor(196 - 2 * 28, 280 - 3 * 28)));
    EXPECT_TRUE(Reddish(pane.pixelColor(196 + 3 * 28, 280 + 2 * 28)));
    // x = 196 is the y axis. A curve drawn as one line through both branches would cross it and
    // leave red here.
    for (int y = 0; y < pane.height(); ++y) EXPECT_FALSE(Reddish(pane.pixelColor(196, y))) << y;
}

// Hidden, a run's time is a card in its column's y cell: no digit shows.
TEST_F(InverseWindow, ACoveredRunShowsACardInTheYCellOfItsColumn) {
    Click("TableBox");
    Click("HideBox");
    Pick("SpeedBox", " 3");
    Click("StartButton");
    const QColor card(255, 192, 112);
    // Column x = 3's y cell, with room around the card.
    const QRect area(704, 358, 47, 31);
    // Grabs more than the card so that its edges can be found: rows 358 to 388, with the card
    // expected in rows 360 to 386.
    const QImage cell = Grab(area);
    QRect bounds;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            // Grows the smallest rectangle around the pixels of the card's colour. The coordinates
            // are moved from the grabbed image back to the stage's. With no such pixel the
            // rectangle stays null and the check of its top fails.
            if (cell.pixelColor(x, y) == card) bounds |= QRect(area.left() + x, area.top() + y, 1, 1);
        }
    }
    EXPECT_EQ(bounds.top(), 360);
    EXPECT_EQ(bounds.height(), 27);
    int blacks = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor c = cell.pixelColor(x, y);
            if (!bounds.contains(area.left() + x, area.top() + y)) {
                EXPECT_EQ(c, kWhite) << x << "," << y << ": a digit beside the card";
            } else if (c != card) {
                // Inside the card a pixel is either the card's colour or pure black, so a shade
                // from a smoothed edge fails too.
                EXPECT_EQ(c, kBlack) << x << "," << y;
                ++blacks;
            }
        }
    }
    EXPECT_GT(blacks, 20) << "the card's sign";
}

}  // namespace
}  // namespace hirei
