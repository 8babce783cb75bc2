/*
 * Drives written predictions with mouse and keys, and judges the outcome by counting pixels of
 * exact colours around one minute's card. SetUp leaves a run started with covered cards, Write
 * opens the input on a card and types, and the test then picks the key or click that ends the
 * entry. Texts painted in the window and its accessible description confirm what the colours show.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

const QColor kCard(255, 192, 112);
const QColor kPencil(70, 70, 84);
const QColor kBlue(0, 90, 181);
const QColor kVermilion(213, 94, 0);

// A covered run at " 2" with 予想 ticked, through the window's own clicks.
class PredictionsWindow : public OpenedWindow {
protected:
    // The options are ticked before the run starts, and 予想 is clicked only once it is visible. A
    // failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        OpenedWindow::SetUp();
        Click("TableBox");
        Click("HideBox");
        ASSERT_TRUE(Element<QAbstractButton>("PredictBox")->isVisible()) << "予想 comes with かくす";
        Click("PredictBox");
        Click("StartButton");
    }
    // Only exact matches count, so smoothed edge pixels of a mark drop out. That is why the tests
    // ask for a lower bound where a mark is painted and for 0 where a colour must be absent.
    int Count(const QRect& area, const QColor& colour) {
        const QImage image = Grab(area);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    }
    // Minute k's table cell with the room right of it where the marks go.
    static QRect Row(int k) { return {480 + 100 * k, 358, 98, 31}; }
    QWidget* Input() { return form.findChild<QWidget*>(QStringLiteral("PredictionInput")); }
    // A tap on minute k's card and text typed into the input it opens.
    void Write(int k, const char* text) {
        // For k = 3 the click lands at (795, 372), 15 pixels right of and 14 below the corner of
        // Row(3) at (780, 358).
        QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(495 + 100 * k, 372));
        ASSERT_NE(Input(), nullptr);
        ASSERT_TRUE(Input()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), Input());
        EXPECT_TRUE(Input()->geometry().intersects(Row(k)));
        QTest::keyClicks(Input(), QString::fromUtf8(text));
    }
};

TEST_F(PredictionsWindow, APredictionWrittenOnACardIsCheckedWhenTheCardLifts) {
    Write(3, "6");
    QTest::keyClick(Input(), Qt::Key_Return);
    EXPECT_FALSE(Input()->isVisible());
    EXPECT_GT(Count(Row(3), kCard), 100) << "the card stays down";
    EXPECT_GT(Count(Row(3), kPencil), 10) << "the prediction on it in pencil";
    EXPECT_EQ(Count(Row(3), kBlack), 0) << "no ？ and no value";

    QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(795, 372));
    EXPECT_EQ(Count(Row(3), kCard), 0);
    EXPECT_GT(Count(Row(3), kBlack), 20) << "the 6";
    EXPECT_GT(Count(Row(3), kBlue), 10) << "○";
    EXPECT_EQ(Count(Row(3), kVermilion), 0);
    EXPECT_EQ(Painted("PredictionTally").text, QStringLiteral("1問中1問"));
    EXPECT_EQ(form.accessibleDescription(), QStringLiteral("1問中1問。3分後 6km 正解"));

    // The values are twice the minute, 6 at minute 3 and 8 at minute 4, so 7 is the wrong answer
    // here.
    Write(4, "7");
    QTest::keyClick(Input(), Qt::Key_Return);
    QTest::mouseClick(&form.stage(), Qt::LeftButton, Qt::NoModifier, QPoint(895, 372));
    EXPECT_GT(Count(Row(4), kVermilion), 10) << "× and the 7 struck through";
    EXPECT_GT(Count(Row(4), kPencil), 10) << "the 7";
    EXPECT_EQ(Count(Row(4), kBlue), 0);
    EXPECT_EQ(Painted("PredictionTally").text, QStringLiteral("2問中1問"));
    EXPECT_EQ(form.accessibleDescription(), QStringLiteral("2問中1問。4分後 8km 不正解（予想 7）"));

    // A zoom paints the marks again in their colours.
    form.SetZoom(2);
    // Row(3), 98 by 31 at (780, 358), becomes 196 by 62 at (1560, 716). The area grows fourfold,
    // and the bound rises from 10 to 40 with it.
    const auto doubled = [](const QRect& r) { return QRect(r.topLeft() * 2, r.size() * 2); };
    EXPECT_GT(Count(doubled(Row(3)), kBlue), 40);
    EXPECT_GT(Count(doubled(Row(4)), kVermilion), 40);
    EXPECT_EQ(Count(doubled(Row(3)), kVermilion), 0);
}

TEST_F(PredictionsWindow, EscLeavesTheCardAndTheDownKeyMovesToTheNextInput) {
    Write(3, "5");
    QTest::keyClick(Input(), Qt::Key_Escape);
    EXPECT_FALSE(Input()->isVisible());
    EXPECT_EQ(Count(Row(3), kPencil), 0);
    EXPECT_GT(Count(Row(3), kBlack), 10) << "the ？ as before";

    Write(3, "6");
    QTest::keyClick(Input(), Qt::Key_Down);
    EXPECT_GT(Count(Row(3), kPencil), 10) << "the 6 kept";
    EXPECT_TRUE(Input()->isVisible());
    // Minute 3 now holds its 6, so the search starts over at minute 0 instead of going on to
    // minute 4.
    EXPECT_TRUE(Input()->geometry().intersects(Row(0))) << "on the first card without a prediction";
    // A click elsewhere keeps what was typed, as Enter does.
    QTest::keyClicks(Input(), QStringLiteral("0"));
    Click("GraphBox");
    EXPECT_FALSE(Input()->isVisible());
    EXPECT_GT(Count(Row(0), kPencil), 10);
}

}  // namespace
}  // namespace hirei
