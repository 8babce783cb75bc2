// The record of the drawing: painting it again must
// give exactly the picture that drawing it in order gave, and it must not
// grow with what has been painted over.

#include "core/drawing_record.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace hirei {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;
// A print shows as its ink box in a colour of its own, so that the order of
// prints and fills shows in the picture.
constexpr int kPrintColour = 99;
constexpr int kBackground = static_cast<int>(Colour::White);

struct Picture {
    std::vector<int> pixels = std::vector<int>(kWidth * kHeight, kBackground);

    void Paint(StageRect r, int colour) {
        for (int y = std::max(r.top, 0); y < std::min(r.top + r.height, kHeight); ++y) {
            for (int x = std::max(r.left, 0); x < std::min(r.left + r.width, kWidth); ++x)
                pixels[y * kWidth + x] = colour;
        }
    }
};

Picture Replayed(const DrawingRecord& record) {
    Picture picture;
    record.Replay([&](StageRect r, Colour c) { picture.Paint(r, static_cast<int>(c)); },
                  [&](const DrawingRecord::Printed& p) { picture.Paint(p.ink, kPrintColour); });
    return picture;
}

TEST(DrawingRecordTest, PaintsAgainExactlyWhatWasDrawnInOrder) {
    std::mt19937 random(7);
    const Colour colours[] = {Colour::Black, Colour::Yellow, Colour::White};
    for (int round = 0; round < 200; ++round) {
        DrawingRecord record(kWidth, kHeight);
        Picture drawn;
        for (int op = 0; op < 40; ++op) {
            const StageRect r{static_cast<int>(random() % 70) - 5, static_cast<int>(random() % 50) - 5,
                              1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 8)};
            if (random() % 4 == 0) {
                record.Print(0, 0, "9", r);
                drawn.Paint(r, kPrintColour);
            } else {
                const Colour c = colours[random() % 3];
                record.Fill(r, c);
                drawn.Paint(r, static_cast<int>(c));
            }
        }
        ASSERT_EQ(Replayed(record).pixels, drawn.pixels) << "round " << round;
    }
}

TEST(DrawingRecordTest, ForgetsPrintsOnlyOnceTheyArePaintedOverEntirely) {
    DrawingRecord record(kWidth, kHeight);
    record.Print(0, 0, "2km", {10, 10, 20, 5});
    // Cleared row by row, as the board is: the print stays until its last row.
    for (int y = 10; y < 14; ++y) record.Fill({0, y, kWidth, 1}, Colour::White);
    EXPECT_EQ(record.PrintCount(), 1u);
    record.Fill({0, 14, kWidth, 1}, Colour::White);
    EXPECT_EQ(record.PrintCount(), 0u);
    // A fill made before a print does not count as painting over it.
    record.Fill({0, 20, kWidth, 5}, Colour::Black);
    record.Print(0, 0, "4km", {10, 20, 20, 5});
    EXPECT_EQ(record.PrintCount(), 1u);
    // Nor does a print off the stage stay in the record.
    record.Print(0, 0, "off", {kWidth + 5, 0, 10, 5});
    EXPECT_EQ(record.PrintCount(), 1u);
}

}  // namespace
}  // namespace hirei
