/*
 * Measures the room inside the box, has ClockTextPixels choose a font size from a full one, a
 * smallest one and the width of the figures, then sets font and text.
 */
#include "ui/qt/elements/clock_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <cmath>

#include "layout/clock_text_size.h"
#include "layout/layout.h"

namespace hirei {
namespace {

// The line edit keeps this many pixels free on each side of its text.
constexpr int kLineEditMargin = 2;

// A box 60 wide with a frame of 2 and no text margins leaves 60 - 4 - 4 = 52 pixels.
int TextRoom(const QLineEdit& box) {
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    return box.width() - 2 * frame - 2 * kLineEditMargin - margins.left() - margins.right();
}

}  // namespace

void ShowClockText(QLineEdit& box, const QString& text, double factor) {
    // Only the size is judged without the blanks; the box still gets the text whole.
    const QString figures = text.trimmed();
    const int room = TextRoom(box);
    QFont font = box.font();
    // The clock box's own text size.
    const int full = static_cast<int>(std::lround(ElementOf(Control::ClockBox).font.pixels * factor));
    const int smallest = static_cast<int>(std::lround(kClockSmallestPixels * factor));
    font.setPixelSize(ClockTextPixels(full, smallest, room, [&](int pixels) {
        QFont sized = font;
        sized.setPixelSize(pixels);
        return QFontMetrics(sized).horizontalAdvance(figures);
    }));
    if (font != box.font()) box.setFont(font);
    box.setText(text);
}

}  // namespace hirei
