#include "ui/qt/clock_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <cmath>

#include "layout/layout.h"

namespace hirei {
namespace {

// Below this the figures would be too small to read across a classroom.
constexpr int kSmallestPixels = 8;
// The line edit keeps this many pixels free on each side of its text, and
// room for its cursor after it.
constexpr int kLineEditMargin = 2;
constexpr int kCursorRoom = 2;

int TextRoom(const QLineEdit& box) {
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    return box.width() - 2 * frame - 2 * kLineEditMargin - margins.left() - margins.right();
}

}  // namespace

void ShowClockText(QLineEdit& box, const QString& text, double factor) {
    const QString figures = text.trimmed();
    const int room = TextRoom(box);
    QFont font = box.font();
    // The clock box's own text size.
    const int full = static_cast<int>(std::lround(ElementOf(Control::ClockBox).font.pixels * factor));
    const int smallest = static_cast<int>(std::lround(kSmallestPixels * factor));
    int pixels = full;
    // The box's own size counts as fitting as it always did; a smaller
    // size also keeps the cursor's room free.
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        const int slack = pixels == full ? 0 : kCursorRoom;
        if (QFontMetrics(font).horizontalAdvance(figures) + slack <= room) break;
    }
    font.setPixelSize(pixels);
    if (font != box.font()) box.setFont(font);
    box.setText(text);
}

}  // namespace hirei
