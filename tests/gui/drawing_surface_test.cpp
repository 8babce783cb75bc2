/*
 * Draws segments and text through the window's port, grabs the result as an image and compares
 * exact pixel colours. Most checks turn a grabbed area into sets of coordinates by colour, so that
 * shape, leftover ink and stray shades come down to comparing sets or their sizes. Coordinates in
 * a grab count from the grabbed area's corner, and tests that reason in window positions add that
 * corner back. What is drawn stays on the board, so the order of calls within a test matters:
 * later drawing lands on top of earlier drawing.
 */
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <set>

#include "tests/gui/window_fixture.h"
#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

// A part of the board that no child widget covers.
const QRect kBoard(0, 200, 1000, 210);

// The match is exact, so a blended edge pixel belongs to no colour's set. The pairs are (x, y)
// from the image's own top left corner.
std::set<std::pair<int, int>> PixelsOf(const QImage& image, const QColor& colour) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

bool AllWhite(const QImage& image) {
    return PixelsOf(image, kWhite).size() == static_cast<size_t>(image.width() * image.height());
}

// A start point and an extent, not two end points. The name becomes the test's suffix, so it must
// be unique and hold only characters that GoogleTest allows there.
struct SegmentCase {
    const char* name;
    float x, y, dx, dy;
};

class SegmentErase : public ShownWindow, public testing::WithParamInterface<SegmentCase> {};

// Each pass ends on a white board, which is what lets the next colour's first check prove that its
// own segment left ink. A case must reach into kBoard, or that check fails.
TEST_P(SegmentErase, SameSegmentInWhiteLeavesPureWhite) {
    const SegmentCase& c = GetParam();
    for (Colour colour : {Colour::Black, Colour::Yellow}) {
        form.port().Segment(c.x, c.y, c.dx, c.dy, colour);
        EXPECT_FALSE(AllWhite(Grab(kBoard)));
        form.port().Segment(c.x, c.y, c.dx, c.dy, Colour::White);
        EXPECT_TRUE(AllWhite(Grab(kBoard)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentErase,
                         testing::Values(SegmentCase{"Ray", 25, 275, 23, -4}, SegmentCase{"Steep", 300, 250, 3, 40},
                                         SegmentCase{"Axis", 0, 220, 1000, 0}, SegmentCase{"Tick", 600, 210, 0, 20},
                                         SegmentCase{"Fractional", 100.4f, 300.6f, 30.3f, 7.7f}),
                         [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// The pen is 3 pixels wide and centred on the path: from x = 100 to 102 it covers columns 99 to
// 103, and rows 299 to 301 around y = 300.
TEST_F(ShownWindow, ShortHorizontalSegmentCoversThreeRowsAndOneColumnBeyondEachEnd) {
    form.port().Segment(100, 300, 2, 0, Colour::Black);
    const QImage area = Grab(QRect(90, 290, 20, 20));
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const bool inside = x + 90 >= 99 && x + 90 <= 103 && y + 290 >= 299 && y + 290 <= 301;
            EXPECT_EQ(area.pixelColor(x, y), inside ? kBlack : kWhite) << x + 90 << "," << y + 290;
        }
    }
}

// The pixels of the pen's 3 x 3 stamps centred on the points.
std::set<std::pair<int, int>> Stamped(std::initializer_list<std::pair<int, int>> points) {
    std::set<std::pair<int, int>> pixels;
    for (const auto& [x, y] : points) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) pixels.insert({x + dx, y + dy});
        }
    }
    // Overlapping stamps count once, since the set drops duplicates.
    return pixels;
}

// The start and the sum of start and extent are rounded, not the extent: 100.4 + 2.2 = 102.6 gives
// 103, three columns from 100, while 200.6 + 2.0 = 202.6 gives 203, only two from 201.
TEST_F(ShownWindow, ASegmentsPixelsFollowItsRoundedEndsWhereverItIsDrawn) {
    // Ends (100, 300) and (103, 302); then (201, 301) and (203, 302), a
    // near extent that rounds otherwise; then the first again, 300 pixels
    // to the right.
    form.port().Segment(100.4f, 300.4f, 2.2f, 1.2f, Colour::Black);
    form.port().Segment(200.6f, 300.6f, 2.0f, 1.0f, Colour::Black);
    form.port().Segment(400.4f, 300.4f, 2.2f, 1.2f, Colour::Black);
    const QRect area(90, 290, 330, 20);
    std::set<std::pair<int, int>> black;
    // Moves the grab's coordinates back to window coordinates, in which the expected stamps are
    // written.
    for (const auto& [x, y] : PixelsOf(Grab(area), kBlack)) black.insert({x + area.left(), y + area.top()});
    std::set<std::pair<int, int>> expected = Stamped({{100, 300}, {101, 301}, {102, 301}, {103, 302}});
    // The path's middle, at x = 202, lies at y = 301.5 and is expected on the lower row, 302.
    expected.merge(Stamped({{201, 301}, {202, 302}, {203, 302}}));
    expected.merge(Stamped({{400, 300}, {401, 301}, {402, 301}, {403, 302}}));
    EXPECT_EQ(black, expected);
}

TEST_F(ShownWindow, SegmentsBeyondTheEdgesAreClipped) {
    form.port().Segment(-50, 250, 2000, 0, Colour::Black);
    // The pen around x = 999 reaches back to column 998, so 998 is black down to the last row and
    // 997 stays white.
    form.port().Segment(999, 300, 0, 1e9f, Colour::Black);
    // This line passes far above the board, at about y = -5e29 where x = 0; it shows that huge
    // coordinates are survived and leave no ink at the white pixel checked below.
    form.port().Segment(-1e30f, -1e30f, 2e30f, 1e30f, Colour::Black);
    EXPECT_EQ(Pixel(0, 249), kBlack);
    EXPECT_EQ(Pixel(999, 251), kBlack);
    EXPECT_EQ(Pixel(998, 508), kBlack);
    EXPECT_EQ(Pixel(997, 508), kWhite);
}

TEST_F(ShownWindow, DrawingLiesBeneathTheChildren) {
    // Row 15 runs under ClockCaption and the pictures; row 300 over bare board.
    form.port().Segment(0, 15, 1000, 0, Colour::Black);
    form.port().Segment(0, 300, 1000, 0, Colour::Black);
    EXPECT_EQ(Pixel(582, 15), kWhite) << "hidden by ClockCaption's white box";
    EXPECT_EQ(Pixel(428, 15), kBlack) << "between the sky and ClockCaption";
    EXPECT_EQ(Pixel(500, 300), kBlack);
}

TEST(DrawingSurfacePersistence, DrawingMadeBeforeShowingAndHidingIsSeen) {
    LessonWindow form;
    // A segment of no extent still leaves a mark at its point. It is drawn once, before show(), so
    // both grabs depend on the window keeping it.
    form.port().Segment(10, 300, 0, 0, Colour::Yellow);
    form.show();
    EXPECT_EQ(form.grab(QRect(10, 300, 1, 1)).toImage().pixelColor(0, 0), kYellow);
    form.hide();
    form.showMinimized();
    form.showNormal();
    EXPECT_EQ(form.grab(QRect(10, 300, 1, 1)).toImage().pixelColor(0, 0), kYellow);
}

class PrintedText : public ShownWindow {
protected:
    static constexpr int kX = 100;
    static constexpr int kY = 300;

    // The text's cell, its advance wide and a line high, with a margin of
    // kMargin around it.
    static constexpr int kMargin = 10;
    // Column and row kMargin of a grab of this rectangle are the print position: for x = 100 it
    // starts at 90, and image column 10 is 100 again.
    static QRect Cell(const char* text, int x = kX, int y = kY) {
        const QFontMetrics metrics(PrintFont());
        return QRect(x - kMargin, y - kMargin, metrics.horizontalAdvance(QString::fromUtf8(text)) + 2 * kMargin,
                     metrics.height() + 2 * kMargin);
    }
};

TEST_F(PrintedText, GlyphsStartAtThePrintPositionInBlackOnly) {
    int x = kX;
    for (const char* text : {"0km", "ｙ", "χ", "-8km"}) {
        SCOPED_TRACE(text);
        form.port().Print(static_cast<float>(x), kY, text);
        const QImage cell = Grab(Cell(text, x));
        // Moves the next text to bare board, as earlier prints are not erased.
        x += 200;
        const auto black = PixelsOf(cell, kBlack);
        ASSERT_FALSE(black.empty());
        // Black and white together must fill the cell, so a single smoothed grey pixel would fail
        // this.
        EXPECT_EQ(black.size() + PixelsOf(cell, kWhite).size(), static_cast<size_t>(cell.width() * cell.height()))
            << "only palette colours";
        int left = cell.width();
        int top = cell.height();
        for (auto [px, py] : black) {
            left = std::min(left, px);
            top = std::min(top, py);
        }
        EXPECT_GE(left, kMargin);
        EXPECT_GE(top, kMargin);
        // The glyphs hang from the position, not from a baseline there.
        EXPECT_LE(top, kMargin + 14);
        EXPECT_LE(left, kMargin + 8);
    }
}

TEST_F(PrintedText, PaintsOnlyGlyphsOverWhatLiesBeneath) {
    const QRect cell = Cell("0km");
    // One segment a row paints the whole cell yellow, margins included, before the text goes on
    // top.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        form.port().Segment(static_cast<float>(cell.left()), static_cast<float>(y), static_cast<float>(cell.width()), 0,
                            Colour::Yellow);
    }
    form.port().Print(kX, kY, "0km");
    const QImage shown = Grab(cell);
    const auto black = PixelsOf(shown, kBlack);
    const auto yellow = PixelsOf(shown, kYellow);
    EXPECT_FALSE(black.empty());
    // A white box behind the glyphs or a blended edge would make this sum fall short.
    EXPECT_EQ(black.size() + yellow.size(), static_cast<size_t>(shown.width() * shown.height()));
    EXPECT_GT(yellow.size(), black.size()) << "no background box";
}

TEST_F(PrintedText, TextPrintedOverTextKeepsTheOldGlyphs) {
    form.port().Print(kX, kY, "1");
    const auto first = PixelsOf(Grab(Cell("1")), kBlack);
    form.port().Print(kX, kY, "7");
    // Grabs the cell of "1" again, not that of "7", so that both sets share one corner and can be
    // compared pixel by pixel.
    const auto both = PixelsOf(Grab(Cell("1")), kBlack);
    ASSERT_FALSE(first.empty());
    EXPECT_GT(both.size(), first.size());
    for (const auto& pixel : first) {
        EXPECT_TRUE(both.count(pixel));
    }
}

}  // namespace
}  // namespace hirei
