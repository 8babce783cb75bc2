#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/gui/window_fixture.h"
#include "ui/qt/drawing/drawing_surface.h"
#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

const QColor kCard(255, 192, 112);

// A covered table after a run at " 2": the y of minutes 0 to 4 under cards.
class CardsWindow : public OpenedWindow {
protected:
    void RunCovered() {
        Click("TableBox");
        Click("HideBox");
        Click("StartButton");
    }
    int Count(const QRect& area, const QColor& colour) {
        const QImage image = Grab(area);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    }
    // The table's y row at minute k's column, with room for any card.
    static QRect YCell(int k) { return {485 + 100 * k - 5, 358, 45, 31}; }
    // The smallest rectangle holding every pixel of the colour in the area.
    QRect Bounds(const QRect& area, const QColor& colour) {
        const QImage image = Grab(area);
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour) bounds |= QRect(area.left() + x, area.top() + y, 1, 1);
            }
        }
        return bounds;
    }
    // A value printed alone on white, as the window's drawing prints it.
    static QImage Printed(const QRect& area, const char* text, int x) {
        DrawingSurface alone(1000, 509, PrintFont(), kBlack);
        alone.Print(static_cast<float>(x), 360, QString::fromUtf8(text));
        return alone.image().copy(area);
    }
};

TEST_F(CardsWindow, ACoveredRunShowsFiveCardsAndNoDigitAndACardLiftsByTapAndKey) {
    RunCovered();
    // Each card is one em high from the row's top, its "？" inside it, and
    // white all around: no digit shows anywhere in the row.
    QRect cards[5];
    for (int k = 0; k <= 4; ++k) {
        cards[k] = Bounds(YCell(k), kCard);
        EXPECT_EQ(cards[k].top(), 360) << k;
        EXPECT_EQ(cards[k].height(), 27) << k;
        const int area = cards[k].width() * cards[k].height();
        EXPECT_EQ(Count(cards[k], kCard) + Count(cards[k], kBlack), area) << k;
        EXPECT_GT(Count(cards[k], kBlack), 20) << k;
        EXPECT_EQ(Count(YCell(k), kWhite), YCell(k).width() * YCell(k).height() - area) << k;
    }
    EXPECT_EQ(Count({55, 358, 420, 31}, kWhite), 420 * 31);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Count({YCell(k).right() + 1, 358, 55, 31}, kWhite), 55 * 31) << k;
    // The x row still shows its minutes.
    EXPECT_GT(Count({585, 310, 27, 27}, kBlack), 20);

    // A tap on the card of minute 3 shows its 6, and nothing else changes.
    const QImage before = Grab();
    QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(795, 372));
    EXPECT_EQ(Grab(YCell(3)), Printed(YCell(3), " 6", 785));
    EXPECT_TRUE(cards[3].contains(Bounds(YCell(3), kBlack))) << "the card was as large as the text";
    QImage after = Grab();
    for (int y = YCell(3).top(); y <= YCell(3).bottom(); ++y) {
        for (int x = YCell(3).left(); x <= YCell(3).right(); ++x) after.setPixel(x, y, before.pixel(x, y));
    }
    EXPECT_EQ(after, before);

    // The down arrow lifts the first still down: minute 0, then minute 1.
    QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(Grab(YCell(0)), Printed(YCell(0), "0", 493));
    EXPECT_GT(Count(YCell(1), kCard), 0);
    QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(Grab(YCell(1)), Printed(YCell(1), " 2", 585));
    EXPECT_GT(Count(YCell(2), kCard), 0);
}

TEST_F(CardsWindow, AZoomKeepsTheCardsAndAResetClearsThem) {
    RunCovered();
    const QRect card = Bounds(YCell(3), kCard);
    form.SetZoom(2);
    EXPECT_EQ(Bounds({2 * YCell(3).left(), 2 * 358, 90, 62}, kCard),
              QRect(2 * card.left(), 2 * card.top(), 2 * card.width(), 2 * card.height()));
    form.SetZoom(1);
    EXPECT_EQ(Bounds(YCell(3), kCard), card);
    Click("ResetButton");
    QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(795, 372));
    EXPECT_EQ(Count(YCell(3), kWhite), YCell(3).width() * YCell(3).height());
}

// A card takes a press within 22 of the window's pixels of its middle, at
// every zoom; the stage pixels that makes grow as the stage shrinks.
TEST_F(CardsWindow, APressBesideACardLiftsItWithinAFingersReach) {
    RunCovered();
    const auto press = [this](double x, int y) {
        QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(std::lround(x)), y));
    };
    // At 1: 23 pixels left of minute 3's card's middle, then 21.
    const QRect three = Bounds(YCell(3), kCard);
    const double middle = three.left() + three.width() / 2.0;
    press(middle - 23, 372);
    EXPECT_EQ(Bounds(YCell(3), kCard), three) << "beyond reach";
    press(middle - 21, 372);
    EXPECT_EQ(Grab(YCell(3)), Printed(YCell(3), " 6", 785));
    // At 0.5, 17 of the window's pixels left of minute 4's card's middle,
    // some 34 stage pixels, lift it; minute 2's stays down.
    form.SetZoom(0.5);
    const QRect cell4(440, 179, 23, 16);
    const QRect four = Bounds(cell4, kCard);
    ASSERT_FALSE(four.isEmpty());
    press(four.left() + four.width() / 2.0 - 17, 186);
    EXPECT_EQ(Count(cell4, kCard), 0);
    EXPECT_GT(Count({340, 179, 23, 16}, kCard), 0) << "minute 2 stays down";
}

TEST_F(CardsWindow, TheHideBoxNamesItsKeyAndTheKeyTicksIt) {
    QWidget* box = form.element("HideBox");
    EXPECT_EQ(box->toolTip(), QStringLiteral("かくす（K）"));
    QTest::keyClick(&form, Qt::Key_K);
    EXPECT_TRUE(Element<QAbstractButton>("HideBox")->isChecked());
}

}  // namespace
}  // namespace hirei
