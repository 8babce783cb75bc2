#include <QFont>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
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
    // A run writes the same minutes every frame until the next.
    form.port().SetClockText("-100");
    EXPECT_EQ(box->text().toStdString(), "-100");
    QTest::keyClicks(box, "7");
    form.port().SetClockText(" 3");
    EXPECT_EQ(box->text().toStdString(), " 3");
    EXPECT_EQ(box->font().pixelSize(), ElementOf(Control::ClockBox).font.pixels);
}

// A run sets the same minutes every frame until the next minute; a zoom in
// between must fit them to the box's new size by itself.
TEST_F(ClockBox, AZoomInTheMiddleOfAMinuteFitsTheMinutesAlreadyShown) {
    auto* box = Element<QLineEdit>("ClockBox");
    for (const double zoom : {2.0, 1.0, 3.0}) {
        for (const char* text : {"-100", " 5"}) {
            form.SetZoom(1.5);
            form.port().SetClockText(text);
            form.SetZoom(zoom);
            form.port().SetClockText(text);
            EXPECT_EQ(Ink(GrabClock()), InkWhenWide()) << "[" << text << "] at " << zoom << " is cut";
        }
        EXPECT_EQ(box->font().pixelSize(), std::lround(ElementOf(Control::ClockBox).font.pixels * zoom)) << zoom;
    }
}

TEST_F(ClockBox, TheFocusARunPassesToTheBoxShowsNoCaretNorFrameUntilTheUserClicksIn) {
    auto* box = Element<QLineEdit>("ClockBox");
    // The focus moves as it does for a user: in the active window.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The fastest speed whose frames still wait, and so let events in.
    TypeSpeed("20");
    const QImage unfocused = GrabClock();
    // Inside the run's frame waits, as soon as the focus is there, when the
    // caret has just been switched on; then the user clicks in and types.
    QImage fallen;
    QImage clicked;
    QString typed;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &form, [&] {
        if (form.focusWidget() != box || !fallen.isNull()) return;
        fallen = GrabClock();
        QTest::mouseClick(box, Qt::LeftButton);
        clicked = GrabClock();
        QTest::keyClicks(box, "7");
        typed = box->text();
    });
    look.start(0);
    Click("StartButton");
    ASSERT_FALSE(fallen.isNull()) << "the focus went to the clock box in the run";
    EXPECT_TRUE(fallen == unfocused) << "a caret or a focus frame shows in the run";
    EXPECT_FALSE(clicked == unfocused) << "a box clicked into shows that it has the focus";
    EXPECT_EQ(typed.toStdString(), "7");
}

TEST_F(ClockBox, AWindowActivatedOnlyAfterItsFirstClickStartedARunShowsNoCaret) {
    // With no window manager the first click can start a run before the
    // window is activated, and the toolkit tells of no focus move until then.
    ASSERT_FALSE(form.isActiveWindow());
    auto* box = Element<QLineEdit>("ClockBox");
    TypeSpeed("20");
    const QImage unfocused = GrabClock();
    QImage activated;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &form, [&] {
        if (form.focusWidget() != box || !activated.isNull()) return;
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) return;
        activated = GrabClock();
    });
    look.start(0);
    Click("StartButton");
    ASSERT_FALSE(activated.isNull()) << "the window was activated with the focus in the clock box";
    EXPECT_TRUE(activated == unfocused) << "a caret or a focus frame shows in the run";
}

}  // namespace
}  // namespace hirei
