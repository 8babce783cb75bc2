#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "ui/qt/elements/clock_box.h"
#include "ui/qt/startup/window_startup.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei {

// A real LessonWindow shown on the offscreen platform, without its Load handler:
// the drawing surface is still all white.
class ShownWindow : public testing::Test {
protected:
    void SetUp() override { form.show(); }

    // The client area as the user sees it: drawing surface and children.
    QImage Grab(const QRect& area = QRect(0, 0, LessonWindow::kClientWidth, LessonWindow::kClientHeight)) {
        return form.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QColor Pixel(int x, int y) { return Grab(QRect(x, y, 1, 1)).pixelColor(0, 0); }

    template <typename W>
    W* Element(const char* name) {
        auto* widget = qobject_cast<W*>(form.element(QString::fromUtf8(name)));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A decoration the stage paints, by its element's name, such as
    // "EastTrain" or "DirectionLabel".
    const Decorations::Item& Painted(const char* name) {
        const auto& items = form.stage().decorations().items();
        for (const Decorations::Item& item : items) {
            if (std::string_view(item.element->name) == name) return item;
        }
        ADD_FAILURE() << "no decoration " << name;
        return items.front();
    }

    LessonWindow form;
};

// LessonWindow started as the program starts it: Load, shown, focus on ResetButton.
class OpenedWindow : public ShownWindow {
protected:
    void SetUp() override { ShowLessonWindow(form); }

    // What the user does with the mouse and the keyboard.
    void Click(const char* name) { QTest::mouseClick(Element<QAbstractButton>(name), Qt::LeftButton); }
    void TypeSpeed(const char* speed) {
        QLineEdit* edit = Element<QComboBox>("SpeedBox")->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, speed);
    }
};

// Clicks 初期設定 from inside each frame wait, each click nested in the
// handler before, until the window holds the user's input; then runs
// at_hold there, inside the deepest handler, and returns once the nesting
// has unwound.
inline void NestToTheDeepest(LessonWindow& form, const std::function<void()>& at_hold) {
    QAbstractButton* reset = form.findChild<QAbstractButton*>(QStringLiteral("ResetButton"));
    std::function<void()> click_deeper = [&] {
        if (form.lesson().state.input_held) {
            at_hold();
            return;
        }
        QTimer::singleShot(0, &form, click_deeper);
        QTest::mouseClick(reset, Qt::LeftButton);
    };
    click_deeper();
}

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kTrack(128, 0, 0);

}  // namespace hirei
