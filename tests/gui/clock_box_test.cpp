#include <QFont>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

#include "layout/layout.h"
#include "tests/gui/window_fixture.h"
#include "ui/qt/elements/clock_text.h"

namespace hirei {
namespace {

class ClockBox : public OpenedWindow {
protected:
    QImage GrabClock() { return Grab(Element<QLineEdit>("ClockBox")->geometry()); }

    // Dark pixels inside a line edit's frame.
    static int Ink(const QImage& image) {
        int ink = 0;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) ink += qGray(image.pixel(x, y)) < 160;
        }
        return ink;
    }
    // The same text in a line edit wide enough to show all of it.
    int InkWhenWide() {
        auto* box = Element<QLineEdit>("ClockBox");
        QLineEdit wide;
        wide.setFont(box->font());
        wide.setAlignment(box->alignment());
        wide.resize(400, box->height());
        wide.setText(box->text());
        return Ink(wide.grab().toImage());
    }
};

TEST_F(ClockBox, EveryMinuteReadsWhole) {
    for (const char* text : {"-10", " 10", "-100", " 322", "-9", " 5", " 99", "-32768"}) {
        form.port().SetClockText(text);
        const int shown = Ink(GrabClock());
        EXPECT_GT(shown, 0) << "[" << text << "]";
        EXPECT_EQ(shown, InkWhenWide()) << "[" << text << "] is cut";
    }
}

TEST_F(ClockBox, MinutesFromMinusNineToNinetyNineLookAsTheBoxAlwaysShowedThem) {
    auto* box = Element<QLineEdit>("ClockBox");
    for (int minutes = -9; minutes <= 99; ++minutes) {
        const std::string text = (minutes >= 0 ? " " : "") + std::to_string(minutes);
        // First a long minute, so that the box has to come back to its size.
        form.port().SetClockText("-100");
        form.port().SetClockText(text);
        EXPECT_EQ(box->font().pixelSize(), ElementOf(Control::ClockBox).font.pixels) << text;
        const QImage shown = GrabClock();
        box->setText(QString::fromStdString(text));
        ASSERT_EQ(GrabClock(), shown) << text;
    }
}

TEST_F(ClockBox, TypingStillGoesIntoTheBoxAndTheNextFrameOverwritesIt) {
    auto* box = Element<QLineEdit>("ClockBox");
    form.port().SetClockText("-100");
    box->setFocus();
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text().toStdString(), "-1007");
    form.port().SetClockText(" 3");
    EXPECT_EQ(box->text().toStdString(), " 3");
    EXPECT_EQ(box->font().pixelSize(), ElementOf(Control::ClockBox).font.pixels);
}

}  // namespace
}  // namespace hirei
