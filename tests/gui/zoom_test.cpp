#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

QImage Reference(const char* name) {
    return QImage(QStringLiteral(HIREI_REFERENCE_DIR "/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// Where the grab differs from the reference, for the failure message.
std::string FirstDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return "sizes differ";
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) return "first at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "none";
}

// At factor 1 the window is what it was before it could zoom, pixel for
// pixel: after start-up, and after a board run that printed every label.
TEST_F(OpenedWindow, AtItsOwnSizeEveryPixelIsAsBeforeZoomCame) {
    const QImage start = Grab();
    EXPECT_TRUE(start == Reference("start")) << FirstDifference(start, Reference("start"));
    TypeSpeed("40");
    for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) Click(box);
    Click("StartButton");
    const QImage run = Grab();
    EXPECT_TRUE(run == Reference("board_run")) << FirstDifference(run, Reference("board_run"));
}

}  // namespace
}  // namespace hirei
