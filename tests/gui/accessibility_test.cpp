#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

struct Named {
    const char* element;
    const char* name;
};

TEST_F(OpenedWindow, EveryControlIsAnnouncedByItsText) {
    const Named controls[] = {
        {"ResetButton", "初期設定"}, {"StartButton", "スタート"}, {"StopButton", "ストップ"},
        {"ForwardButton", "進む"},   {"BackButton", "戻る"},      {"ExitButton", "終了"},
        {"EastOption", "東へ"},      {"WestOption", "西へ"},      {"NumberLineBox", "数直線"},
        {"TableBox", "表"},          {"ValuesBox", "数値"},       {"ClockBox", "地点Ａを通過してからの時間（分）"},
        {"SpeedBox", "分速（km）"},
    };
    for (const Named& c : controls) {
        QWidget* widget = form.element(QString::fromUtf8(c.element));
        ASSERT_NE(widget, nullptr) << c.element;
        EXPECT_EQ(widget->accessibleName().toStdString(), c.name) << c.element;
    }
}

TEST_F(OpenedWindow, PicturesTheDotAndTheBoardHaveJapaneseNamesAndDescriptions) {
    for (const char* element : {"Sky", "Town", "EastTrain", "WestTrain", "PointADot", "Board"}) {
        QWidget* widget = form.element(QString::fromLatin1(element));
        ASSERT_NE(widget, nullptr) << element;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << element;
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << element;
        // Japanese text: at least one character beyond Latin-1.
        const QString text = widget->accessibleName() + widget->accessibleDescription();
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; })) << element;
    }
}

TEST_F(OpenedWindow, EveryButtonNamesItsKeyInItsTooltipAndDescription) {
    const Named buttons[] = {{"ResetButton", "Home"},        {"StartButton", "F5"},     {"StopButton", "B または ."},
                             {"ForwardButton", "Page Down"}, {"BackButton", "Page Up"}, {"ExitButton", "Ctrl+Q"}};
    for (const Named& b : buttons) {
        QWidget* widget = form.element(QString::fromUtf8(b.element));
        ASSERT_NE(widget, nullptr) << b.element;
        EXPECT_TRUE(widget->toolTip().contains(QString::fromUtf8(b.name))) << b.element;
        EXPECT_TRUE(widget->accessibleDescription().contains(QString::fromUtf8(b.name))) << b.element;
    }
}

TEST_F(OpenedWindow, TheSpeedBoxIsAnnouncedByItsNameWithItsTextAsTheValue) {
    QAccessibleInterface* speed = QAccessible::queryAccessibleInterface(form.element("SpeedBox"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->role(), QAccessible::ComboBox);
    EXPECT_EQ(speed->text(QAccessible::Name).toStdString(), "分速（km）");
    EXPECT_EQ(speed->text(QAccessible::Value).toStdString(), " 2");
    TypeSpeed("15");
    EXPECT_EQ(speed->text(QAccessible::Value).toStdString(), "15");
    EXPECT_EQ(speed->text(QAccessible::Name).toStdString(), "分速（km）");
}

TEST_F(OpenedWindow, TheWindowHasTheRoleOfAWindowNamedByItsTitle) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "62 比例と反比例 (by t.Varno)");
}

TEST_F(OpenedWindow, TheBoardAreaHidesNothingDrawnBeneathIt) {
    form.port().Segment(100, 300, 50, 0, Colour::Black);
    EXPECT_EQ(Pixel(120, 300), kBlack);
}

}  // namespace
}  // namespace hirei
