#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/stage_scale.h"
#include "tests/gui/reference_image.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// At factor 1 the window is pixel for pixel as in the references: after
// start-up, and after a board run that printed every label.
TEST_F(OpenedWindow, AtItsOwnSizeEveryPixelIsAsInTheReferences) {
    EXPECT_TRUE(MatchesReference(Grab(), "start"));
    TypeSpeed("40");
    for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) Click(box);
    Click("StartButton");
    EXPECT_TRUE(MatchesReference(Grab(), "board_run"));
    EXPECT_EQ(form.size(), QSize(1000, 509)) << "no pane while the graph is unticked";
}

// The window as the user sees it at a zoom factor, with the user's clicks
// at the screen places of the controls.
class ZoomedWindow : public OpenedWindow {
protected:
    QImage GrabAll() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The screen pixel of stage pixel (x, y): its first screen pixel.
    QColor StagePixelColour(int x, int y) {
        const double f = form.stage().factor();
        return Pixel(StagePixel(x, f), StagePixel(y, f));
    }
    // Every screen pixel of the stage rectangle has the colour.
    bool AllOfStage(const QRect& stage, const QColor& colour) {
        const QImage image = Grab(form.stage().ToScreen(stage));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != colour) return false;
            }
        }
        return true;
    }
    int CountOf(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
        }
        return count;
    }
    void BoardRun(const char* speed) {
        TypeSpeed(speed);
        for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) Click(box);
        Click("StartButton");
    }
};

TEST_F(ZoomedWindow, AtTwiceTheSizeEveryPartStandsAtItsDoubledPlace) {
    form.SetZoom(2);
    EXPECT_EQ(form.size(), QSize(2000, 1018)) << "the window takes the stage's size";
    EXPECT_EQ(form.element("StartButton")->geometry(), QRect(304, 864, 162, 98));
    EXPECT_EQ(Painted("Sky").screen, QRect(0, 0, 846, 142));
    EXPECT_EQ(Pixel(2 * 400, 2 * 35), QColor(186, 227, 249)) << "the sky's right end, in its own colour";
    EXPECT_EQ(Painted("EastTrain").screen, QRect(-200, 272, 246, 116));
    EXPECT_EQ(form.port().PictureLeft(Picture::EastTrain), -100.0f) << "the lesson still sees stage pixels";
    // Panels: border and fill.
    EXPECT_EQ(Pixel(2 * 136, 2 * 416 + 1), QColor(0, 128, 0));
    EXPECT_EQ(Pixel(2 * 136 + 2, 2 * 416 + 2), QColor(0, 128, 128));
    EXPECT_TRUE(AllOfStage({904 + 1, 416 + 1, 6, 79}, QColor(128, 64, 64)));
    EXPECT_EQ(Pixel(2 * 648 + 1, 2 * 496), QColor(0, 192, 0));
    EXPECT_TRUE(AllOfStage({648 + 1, 416 + 1, 6, 79}, QColor(0, 128, 0)));
    // The track on stage rows 191 to 193, and the dot at Ａ over it.
    EXPECT_TRUE(AllOfStage({100, 191, 300, 3}, kTrack));
    EXPECT_EQ(Pixel(2 * 100, 2 * 191 - 1), kWhite);
    EXPECT_EQ(Pixel(2 * 100, 2 * 194), kWhite);
    EXPECT_EQ(StagePixelColour(498, 192), kBlack);
    // The beam drawn at start-up, and the number line's band.
    EXPECT_TRUE(AllOfStage({26, 174, 24, 3}, kYellow));
    Click("NumberLineBox");
    EXPECT_TRUE(AllOfStage({0, 219, 1000, 3}, kBlack));
    EXPECT_TRUE(AllOfStage({0, 218, 1000, 1}, kWhite));
    EXPECT_TRUE(AllOfStage({0, 222, 1000, 1}, kWhite));
}

// An erase covers exactly the screen pixels its drawing painted, at whole
// and fractional factors, and after a change of factor in between.
struct EraseCase {
    const char* name;
    double before;
    double during;
};

class ExactErase : public ZoomedWindow, public testing::WithParamInterface<EraseCase> {};

TEST_P(ExactErase, AnEastboundBoardRunLeavesNoYellowAndClearedBandsLeaveNoInk) {
    form.SetZoom(GetParam().before);
    TypeSpeed("40");
    for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) Click(box);
    form.SetZoom(GetParam().during);
    Click("StartButton");
    const QImage after = GrabAll();
    EXPECT_EQ(after.size(), form.stage().size());
    EXPECT_EQ(CountOf(after, kYellow), 0);
    EXPECT_GT(CountOf(Grab(form.stage().ToScreen({0, 209, 1000, 193})), kBlack), 1000) << "the board was drawn";
    // Unticking the boxes erases the ticks, the labels and the table.
    Click("NumberLineBox");
    Click("TableBox");
    EXPECT_TRUE(AllOfStage({0, 209, 1000, 193}, kWhite));
}

INSTANTIATE_TEST_SUITE_P(Factors, ExactErase,
                         testing::Values(EraseCase{"Double", 2, 2}, EraseCase{"OneAndAHalf", 1.5, 1.5},
                                         EraseCase{"FullScreenHd", 1.92, 1.92},
                                         EraseCase{"ZoomedBetweenTicksAndRun", 1, 1.25}),
                         [](const testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

TEST_F(ZoomedWindow, ZoomingInAndBackRedrawsTheDrawingExactlyAsItWas) {
    BoardRun("40");
    const QImage before = Grab();
    form.SetZoom(3);
    EXPECT_GT(CountOf(Grab(form.stage().ToScreen({0, 209, 1000, 193})), kBlack), 9000) << "drawn afresh at 3";
    form.SetZoom(1);
    EXPECT_TRUE(Grab() == before);
}

TEST_F(ZoomedWindow, AWindowMadeLargerShowsNothingOutsideTheStageAndScalesNothing) {
    // The westbound train stands parked below the stage.
    form.resize(1400, 900);
    const QImage all = GrabAll();
    EXPECT_EQ(CountOf(all.copy(0, 509, 1400, 391), kWhite), 1400 * 391);
    EXPECT_EQ(CountOf(all.copy(1000, 0, 400, 900), kWhite), 400 * 900);
    EXPECT_EQ(form.element("StartButton")->geometry(), QRect(152, 432, 81, 49));
    // And the eastbound train halfway out past 東.
    form.port().SetPictureLeft(Picture::EastTrain, 940);
    EXPECT_EQ(CountOf(GrabAll().copy(1000, 0, 400, 509), kWhite), 400 * 509);
    EXPECT_NE(Pixel(990, 150), kWhite) << "the part on the stage shows";
}

}  // namespace
}  // namespace hirei
