#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/gui/reference_image.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

const char* const kControlNames[] = {"ResetButton", "StartButton", "EastOption", "WestOption",    "NumberLineBox",
                                     "TableBox",    "ClockBox",    "StopButton", "ForwardButton", "BackButton",
                                     "SpeedBox",    "ExitButton",  "ValuesBox"};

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

// Where each label stands on the stage, written out; the 反比例 lesson adds
// Ｂ and the distance's captions.
struct LabelPlace {
    const char* name;
    QRect place;
};

const LabelPlace kLabels[] = {
    {"EastEndLabel", {976, 104, 27, 27}}, {"WestEndLabel", {0, 104, 27, 27}},    {"PointALabel", {490, 104, 19, 27}},
    {"ClockCaption", {432, 8, 154, 16}},  {"MinutesCaption", {544, 48, 34, 16}}, {"SpeedCaption", {176, 80, 52, 21}},
    {"KmCaption", {320, 83, 27, 16}},     {"DirectionLabel", {120, 80, 44, 21}},
};
const LabelPlace kInverseLabels[] = {
    {"DistanceCaption", {360, 80, 64, 21}},
    {"DistanceKmCaption", {488, 83, 27, 16}},
};

// A stage rectangle as the window shows it at a whole factor.
QRect OnScreen(const QRect& place, int factor) { return {place.topLeft() * factor, place.size() * factor}; }

// Labels lie above the pictures, the shapes and the track: each box shows
// just its own text on white, as in the reference, which holds the boxes
// side by side in the order of kLabels, each grabbed where it must stand.
struct LabelsCase {
    const char* name;
    int factor;
    const char* reference;
};

void PrintTo(const LabelsCase& c, std::ostream* os) { *os << c.name; }

class PaintedLabels : public OpenedWindow, public testing::WithParamInterface<LabelsCase> {
protected:
    void SetUp() override {
        OpenedWindow::SetUp();
        form.SetZoom(GetParam().factor);
    }
    QRect Screen(const LabelPlace& label) { return OnScreen(label.place, GetParam().factor); }

    // Every pixel of the label's box is a grey between its text's black and
    // the white around it, and some are dark: no picture, train, beam,
    // shape or track shows in it, and the text is there.
    void ExpectOnlyItsOwnGreys(const LabelPlace& label) {
        const QImage box = Grab(Screen(label));
        int coloured = 0;
        int ink = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const QColor c = box.pixelColor(x, y);
                coloured += c.red() != c.green() || c.green() != c.blue();
                ink += c.value() < 128;
            }
        }
        EXPECT_EQ(coloured, 0) << label.name;
        EXPECT_GT(ink, 0) << label.name;
    }
    // Ｂ has no box: its black letter, edged in white, stands on whatever
    // is under it, so both the ink and the edge show over a train.
    void ExpectEdgedText(const LabelPlace& label) {
        const QImage box = Grab(Screen(label));
        int ink = 0;
        int edge = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const QColor c = box.pixelColor(x, y);
                const bool grey = c.red() == c.green() && c.green() == c.blue();
                ink += grey && c.value() < 64;
                edge += grey && c.value() > 240;
            }
        }
        EXPECT_GT(ink, 10 * GetParam().factor) << label.name;
        EXPECT_GT(edge, 10 * GetParam().factor) << label.name;
    }
    // A train stands over the label's place, reaching past it on every side.
    void TrainUnder(const LabelPlace& label) {
        form.port().SetPictureLeft(Picture::EastTrain, static_cast<float>(label.place.left() - 8));
        form.port().SetPictureTop(Picture::EastTrain, static_cast<float>(label.place.top() - 8));
    }
    // Whether the train shows around the label: some pixel of the ring just
    // outside its box, within the window, is coloured.
    bool TrainShowsAround(const LabelPlace& label) {
        const QRect ring = Screen({label.name, label.place.adjusted(-2, -2, 2, 2)});
        const QImage around = Grab(ring);
        const QRect inner = Screen(label).translated(-ring.topLeft());
        for (int y = 0; y < around.height(); ++y) {
            for (int x = 0; x < around.width(); ++x) {
                if (inner.contains(x, y)) continue;
                const QColor c = around.pixelColor(x, y);
                if (c.red() != c.green() || c.green() != c.blue()) return true;
            }
        }
        return false;
    }
};

TEST_P(PaintedLabels, ShowExactlyTheirOwnText) {
    std::vector<QImage> boxes;
    QSize size(0, 0);
    for (const LabelPlace& label : kLabels) {
        boxes.push_back(Grab(Screen(label)));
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

// With a train moved over each label in turn, in both lessons, the label's
// box still holds only its own text.
TEST_P(PaintedLabels, HoldOnlyTheirOwnGreysWithATrainUnderThem) {
    for (const LabelPlace& label : kLabels) {
        ExpectOnlyItsOwnGreys(label);
        TrainUnder(label);
        ASSERT_TRUE(TrainShowsAround(label)) << label.name;
        ExpectOnlyItsOwnGreys(label);
    }
    Click("InverseOption");
    for (std::span<const LabelPlace> labels :
         {std::span<const LabelPlace>(kLabels), std::span<const LabelPlace>(kInverseLabels)}) {
        for (const LabelPlace& label : labels) {
            TrainUnder(label);
            ASSERT_TRUE(TrainShowsAround(label)) << label.name;
            ExpectOnlyItsOwnGreys(label);
        }
    }
    const LabelPlace point_b{"PointBLabel", {890, 104, 19, 27}};
    TrainUnder(point_b);
    ASSERT_TRUE(TrainShowsAround(point_b));
    ExpectEdgedText(point_b);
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
