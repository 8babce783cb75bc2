#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/gui/reference_image.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

const char* const kControlNames[] = {"ResetButton", "StartButton", "EastOption", "WestOption",    "NumberLineBox",
                                     "TableBox",    "ClockBox",    "StopButton", "ForwardButton", "BackButton",
                                     "SpeedBox",    "ExitButton",  "ValuesBox"};
const char* const kLabelNames[] = {"EastEndLabel",   "WestEndLabel", "PointALabel", "ClockCaption",
                                   "MinutesCaption", "SpeedCaption", "KmCaption",   "DirectionLabel"};

// Controls are not covered by any label, shape, the track or a picture:
// inside their box, away from the rounded corners and from the other
// controls that touch them, the window shows exactly what they paint.
TEST_F(OpenedWindow, ControlsLieAboveEverythingElse) {
    const QImage window = Grab();
    for (const char* name : kControlNames) {
        QWidget* widget = form.element(QString::fromUtf8(name));
        ASSERT_NE(widget, nullptr) << name;
        QRegion compared = QRegion(widget->geometry().adjusted(3, 3, -3, -3)) & QRegion(window.rect());
        for (const char* other : kControlNames) {
            if (form.element(QString::fromUtf8(other)) != widget) {
                compared -= form.element(QString::fromUtf8(other))->geometry();
            }
        }
        const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (const QRect& part : compared) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    differing += window.pixel(x, y) != own.pixel(x - widget->x(), y - widget->y());
                }
            }
        }
        EXPECT_GT(compared.rectCount(), 0) << name;
        EXPECT_EQ(differing, 0) << name;
    }
}

// Labels lie above the pictures, the shapes and the track: each box shows
// just its own text on white, as in the reference, which holds the boxes
// side by side in the order of kLabelNames.
struct LabelsCase {
    const char* name;
    double factor;
    const char* reference;
};

void PrintTo(const LabelsCase& c, std::ostream* os) { *os << c.name; }

class PaintedLabels : public OpenedWindow, public testing::WithParamInterface<LabelsCase> {};

TEST_P(PaintedLabels, ShowExactlyTheirOwnText) {
    form.SetZoom(GetParam().factor);
    std::vector<QImage> boxes;
    QSize size(0, 0);
    for (const char* name : kLabelNames) {
        boxes.push_back(Grab(Painted(name).screen));
        size = {size.width() + boxes.back().width(), std::max(size.height(), boxes.back().height())};
    }
    QImage strip(size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    int left = 0;
    for (const QImage& box : boxes) {
        painter.drawImage(left, 0, box);
        left += box.width();
    }
    painter.end();
    EXPECT_TRUE(MatchesReference(strip, GetParam().reference));
}

INSTANTIATE_TEST_SUITE_P(Factors, PaintedLabels,
                         testing::Values(LabelsCase{"OwnSize", 1, "labels"}, LabelsCase{"Double", 2, "labels@2x"}),
                         [](const testing::TestParamInfo<LabelsCase>& info) { return std::string(info.param.name); });

struct PanelPixel {
    int x, y;
    QColor colour;
};

TEST_F(OpenedWindow, PanelsShowTheirFillAndBorderWithTheBoardPanelOverTheRunPanel) {
    const PanelPixel pixels[] = {
        {16, 416, {128, 128, 0}},  {128, 496, {128, 128, 0}}, {20, 420, {192, 192, 0}},   // ResetPanel
        {136, 416, {0, 128, 0}},   {640, 496, {0, 128, 0}},   {140, 420, {0, 128, 128}},  // RunPanel
        {248, 424, {0, 192, 192}}, {624, 488, {0, 192, 192}}, {620, 430, {0, 0, 128}},    // BoardPanel
        {904, 416, {192, 0, 0}},   {984, 496, {192, 0, 0}},   {908, 420, {128, 64, 64}},  // ExitPanel
        {648, 416, {0, 192, 0}},   {896, 496, {0, 192, 0}},   {652, 420, {0, 128, 0}},    // GraphPanel
    };
    for (const PanelPixel& p : pixels) {
        EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(OpenedWindow, TrackCoversRows191To193AcrossTheWindow) {
    for (int x : {0, 300, 999}) {
        EXPECT_EQ(Pixel(x, 190), kWhite) << x;
        for (int y = 191; y <= 193; ++y) {
            EXPECT_EQ(Pixel(x, y), kTrack) << x << "," << y;
        }
        EXPECT_EQ(Pixel(x, 194), kWhite) << x;
    }
}

// A train on the track shows at natural size; the track covers its bottom
// three rows, so the wheels stand on it.
TEST_F(OpenedWindow, TrainShowsWholeAboveTheTrackAndUnderIt) {
    form.port().SetPictureLeft(Picture::EastTrain, 300);
    const QImage train = Painted("EastTrain").pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(train.size(), QSize(123, 58));
    const QImage shown = Grab(QRect(300, 136, 123, 58));
    for (int y = 0; y < 58; ++y) {
        for (int x = 0; x < 123; ++x) {
            const QRgb expected = y >= 55 ? kTrack.rgb() : train.pixel(x, y);
            ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << 136 + y;
        }
    }
}

// The dot spans x 494..503 and y 188..197, above the track and above a
// train passing Ａ; the corners of its box let the train show through.
TEST_F(OpenedWindow, DotOfPointALiesOverTrackAndTrain) {
    form.port().SetPictureLeft(Picture::EastTrain, 440);
    const QImage train = Painted("EastTrain").pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    for (auto [x, y] : {std::pair{498, 188}, {494, 192}, {503, 192}, {494, 193}, {498, 197}, {499, 190}}) {
        EXPECT_EQ(Pixel(x, y), kBlack) << x << "," << y;
    }
    EXPECT_EQ(Pixel(493, 192), kTrack);
    EXPECT_EQ(Pixel(504, 192), kTrack);
    EXPECT_EQ(Pixel(498, 198), kWhite);
    EXPECT_EQ(Pixel(494, 188), train.pixelColor(494 - 440, 188 - 136));
    EXPECT_EQ(Pixel(490, 189), train.pixelColor(490 - 440, 189 - 136));
}

}  // namespace
}  // namespace hirei
