// The pictures and the icon as the program loads them: from the resources
// linked in with hirei_assets.

#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <utility>

namespace {

// One case of PictureTest: a resource path and the exact size its picture must have.
struct Picture {
    const char* path;
    int width;
    int height;
};

// GoogleTest prints parameters through this operator, so a failing case is named by its path.
std::ostream& operator<<(std::ostream& out, const Picture& picture) { return out << picture.path; }

// A resource that cannot be loaded gives a null image, which stays null through the conversion, so
// the tests can still detect it. The common format gives the JPEG and PNG pictures alike an alpha
// channel.
QImage Load(const char* path) { return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32); }

// Leaves each channel two levels below 255 for JPEG loss.
bool IsWhite(QColor c) { return c.red() >= 253 && c.green() >= 253 && c.blue() >= 253; }

// Pale yellow: bright red and green, clearly less blue.
bool IsPaleYellow(QColor c) {
    // (255, 240, 180) passes, as 180 is at most 240 - 50; pure white fails, as 255 is more than
    // 205.
    return c.red() >= 230 && c.green() >= 215 && c.blue() >= 100 && c.blue() <= c.green() - 50;
}

bool IsRed(QColor c) { return c.red() >= 180 && c.green() <= 80 && c.blue() <= 80; }

// Alpha is checked as well, because a transparent pixel can still carry a colour.
bool IsCyan(QColor c) { return c.alpha() == 255 && c.red() <= 60 && c.green() >= 180 && c.blue() >= 180; }

bool IsOpaqueWhite(QColor c) { return c.alpha() == 255 && IsWhite(c); }

// Headlight centre row and the columns of the lamp at each end of a train.
constexpr int kHeadlightRow = 39;
constexpr int kRightLampX = 120;
// The mirror of the right lamp's column in a picture 123 wide: 122 - 120 = 2.
constexpr int kLeftLampX = 2;
constexpr int kStripeRow = 34;

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsWithItsExactSize) {
    const QImage image = Load(GetParam().path);
    // Stops the test here, so that a missing picture is reported as such and not as a wrong size.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

TEST_P(PictureTest, CornersAreWhiteBackground) {
    const QImage image = Load(GetParam().path);
    ASSERT_FALSE(image.isNull());
    // Pixels count from 0, so the last column of a picture 423 wide is 422.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_TRUE(IsWhite(image.pixelColor(x, y))) << "corner " << x << "," << y;
    }
}

// Both trains must be 123 wide, the value of kTrainWidth in motion/train_position.h, from which an
// eastbound front is worked out.
INSTANTIATE_TEST_SUITE_P(Jpeg, PictureTest,
                         ::testing::Values(Picture{":/assets/sky.jpg", 423, 71}, Picture{":/assets/town.jpg", 380, 118},
                                           Picture{":/assets/train_east.jpg", 123, 58},
                                           Picture{":/assets/train_west.jpg", 123, 58}));

// Both ends are checked, so swapped east and west pictures fail here and in the westbound test.
TEST(TrainPicture, EastboundHeadlightIsAtTheRightEndOnly) {
    const QImage east = Load(":/assets/train_east.jpg");
    ASSERT_FALSE(east.isNull());
    EXPECT_TRUE(IsPaleYellow(east.pixelColor(kRightLampX, kHeadlightRow)));
    EXPECT_FALSE(IsPaleYellow(east.pixelColor(kLeftLampX, kHeadlightRow)));
}

TEST(TrainPicture, WestboundHeadlightIsAtTheLeftEndOnly) {
    const QImage west = Load(":/assets/train_west.jpg");
    ASSERT_FALSE(west.isNull());
    EXPECT_TRUE(IsPaleYellow(west.pixelColor(kLeftLampX, kHeadlightRow)));
    EXPECT_FALSE(IsPaleYellow(west.pixelColor(kRightLampX, kHeadlightRow)));
}

// JPEG blocks fall differently on a mirrored picture, so the match is
// close rather than exact: small on average and nowhere far off.
TEST(TrainPicture, WestboundMirrorsEastbound) {
    const QImage east = Load(":/assets/train_east.jpg");
    const QImage west = Load(":/assets/train_west.jpg").mirrored(true, false);
    // With equal sizes one pair of loop indices is valid in both pictures.
    ASSERT_EQ(east.size(), west.size());
    long total = 0;
    int worst = 0;
    for (int y = 0; y < east.height(); ++y) {
        for (int x = 0; x < east.width(); ++x) {
            const QColor a = east.pixelColor(x, y);
            const QColor b = west.pixelColor(x, y);
            // Channels are compared one by one with their signs dropped, so that a brighter red
            // cannot cancel a darker blue.
            for (const int d : {a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()}) {
                total += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    // 123 x 58 pixels with 3 channels make 21,402 values, so the differences must add up to less
    // than 42,804. The limit on the worst one catches a small spot that the average would hide.
    EXPECT_LT(static_cast<double>(total) / (east.width() * east.height() * 3), 2.0);
    EXPECT_LT(worst, 48);
}

TEST(TrainPicture, StripeBelowTheWindowsIsRedAlongTheCar) {
    const QImage east = Load(":/assets/train_east.jpg");
    ASSERT_FALSE(east.isNull());
    // Samples twelve columns, 6, 16 and so on to 116.
    for (int x = 6; x <= 116; x += 10) {
        EXPECT_TRUE(IsRed(east.pixelColor(x, kStripeRow))) << "column " << x;
    }
}

class IconTest : public ::testing::TestWithParam<int> {};

// The title bar sits a quarter of the way down and the client area below
// it, at every size.
TEST_P(IconTest, ShowsCyanBarAboveWhiteWindow) {
    const int size = GetParam();
    // The characters from qPrintable live until the end of this full expression, which is long
    // enough for Load to read them.
    const QImage icon = Load(qPrintable(QStringLiteral(":/assets/icon_%1.png").arg(size)));
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    EXPECT_TRUE(IsCyan(icon.pixelColor(size / 2, size / 4)));
    // Multiplies before dividing, as 5 / 8 alone is 0 in whole numbers. Size 16 looks at row 10
    // here and at row 4 for the bar.
    EXPECT_TRUE(IsOpaqueWhite(icon.pixelColor(size / 2, size * 5 / 8)));
    EXPECT_FALSE(IsCyan(icon.pixelColor(size / 2, size * 5 / 8)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, ::testing::Values(16, 32, 48, 64, 128));

}  // namespace
