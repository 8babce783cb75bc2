#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

struct ControlRow {
    const char* name;
    const char* text;
    QRect geometry;
    int fontPixels;
    bool bold;
};

void PrintTo(const ControlRow& row, std::ostream* os) { *os << row.name; }

QString ShownText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText();
    }
    return QStringLiteral("<no text>");
}

class ControlLayout : public OpenedWindow, public testing::WithParamInterface<ControlRow> {};

TEST_P(ControlLayout, StandsAtItsPlaceWithItsFontAndText) {
    const ControlRow& row = GetParam();
    QWidget* widget = form.element(QString::fromUtf8(row.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), row.geometry);
    EXPECT_EQ(widget->font().pixelSize(), row.fontPixels);
    EXPECT_EQ(widget->font().bold(), row.bold);
    EXPECT_EQ(ShownText(widget), QString::fromUtf8(row.text));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_FALSE(ShownText(widget).contains(u'&')) << "no access keys";
}

INSTANTIATE_TEST_SUITE_P(Table, ControlLayout,
                         testing::Values(ControlRow{"ResetButton", "初期設定", {32, 424, 81, 33}, 12, false},
                                         ControlRow{"StartButton", "スタート", {152, 432, 81, 49}, 12, false},
                                         ControlRow{"EastOption", "東へ", {24, 464, 49, 25}, 12, false},
                                         ControlRow{"WestOption", "西へ", {72, 464, 49, 25}, 12, false},
                                         ControlRow{"EastEndLabel", "東", {976, 104, 27, 27}, 27, false},
                                         ControlRow{"WestEndLabel", "西", {0, 104, 27, 27}, 27, false},
                                         ControlRow{"PointALabel", "Ａ", {490, 104, 19, 27}, 27, false},
                                         ControlRow{"NumberLineBox", "数直線", {264, 432, 81, 25}, 16, false},
                                         ControlRow{"TableBox", "表", {264, 456, 129, 25}, 16, false},
                                         ControlRow{
                                             "ClockCaption", "地点Ａを通過してから", {432, 8, 154, 16}, 16, true},
                                         ControlRow{"ClockBox", "", {488, 32, 41, 36}, 27, false},
                                         ControlRow{"MinutesCaption", "分後", {544, 48, 34, 16}, 16, true},
                                         ControlRow{"StopButton", "ストップ", {408, 448, 57, 33}, 12, false},
                                         ControlRow{"ForwardButton", "進む", {560, 448, 49, 33}, 12, false},
                                         ControlRow{"BackButton", "戻る", {504, 448, 49, 33}, 12, false},
                                         ControlRow{"SpeedBox", " 2", {224, 80, 49, 24}, 16, false},
                                         ControlRow{"SpeedCaption", "分速", {176, 80, 52, 21}, 21, true},
                                         ControlRow{"KmCaption", "ｋｍ", {280, 83, 27, 16}, 16, true},
                                         ControlRow{"ExitButton", "終了", {912, 432, 65, 49}, 12, false},
                                         ControlRow{"DirectionLabel", "東へ", {120, 80, 44, 21}, 21, true},
                                         ControlRow{"ValuesBox", "数値", {344, 432, 49, 25}, 12, false}),
                         [](const testing::TestParamInfo<ControlRow>& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

TEST_F(OpenedWindow, DecorationsStandAtTheirPlaces) {
    const std::pair<const char*, QRect> rows[] = {
        {"PointADot", {490, 188, 17, 10}}, {"ResetPanel", {16, 416, 113, 81}},
        {"RunPanel", {136, 416, 505, 81}}, {"BoardPanel", {248, 424, 377, 65}},
        {"ExitPanel", {904, 416, 81, 81}}, {"Track", {0, 191, 1000, 3}},
        {"Sky", {0, 0, 423, 71}},          {"Town", {592, 8, 380, 118}},
    };
    for (const auto& [name, geometry] : rows) {
        QWidget* widget = form.element(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->geometry(), geometry) << name;
        EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents)) << name;
    }
    EXPECT_EQ(form.element("EastTrain")->size(), QSize(123, 58));
    EXPECT_EQ(form.element("WestTrain")->size(), QSize(123, 58));
}

TEST_F(OpenedWindow, WindowHasItsPlaceSizeStyleAndIcon) {
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1000, 509));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("62 比例と反比例 (by t.Varno)"));
    const auto* style = dynamic_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "the style that follows the zoom";
    EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    // Resizable: larger sizes are allowed and move nothing.
    form.resize(1200, 700);
    EXPECT_EQ(form.size(), QSize(1200, 700));
    EXPECT_EQ(form.element("ExitButton")->geometry(), QRect(912, 432, 65, 49));
    EXPECT_EQ(Pixel(1100, 600), kWhite);
}

TEST_F(OpenedWindow, StartsWithTheLayoutValues) {
    EXPECT_TRUE(Element<QAbstractButton>("EastOption")->isChecked());
    EXPECT_FALSE(Element<QAbstractButton>("WestOption")->isChecked());
    for (const char* box : {"NumberLineBox", "TableBox", "ValuesBox"}) {
        EXPECT_FALSE(Element<QAbstractButton>(box)->isChecked()) << box;
    }
    auto* combo = Element<QComboBox>("SpeedBox");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{" 1", " 2", " 3", " 4", " 5", "10", "20"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    auto* clock_box = Element<QLineEdit>("ClockBox");
    ASSERT_NE(clock_box, nullptr);
    EXPECT_TRUE(clock_box->alignment() & Qt::AlignRight);
    for (const char* name : {"ResetButton", "StartButton", "StopButton", "ForwardButton", "BackButton", "ExitButton"}) {
        auto* button = Element<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isDefault()) << name;
        EXPECT_FALSE(button->autoDefault()) << name;
    }
    EXPECT_EQ(form.focusWidget(), form.element("ResetButton"));
}

// Tab walks the focusable controls in the order of their tab indexes;
// labels never take the focus.
TEST_F(OpenedWindow, FocusChainFollowsTheTabIndexes) {
    const QStringList expected = {"ResetButton", "StartButton", "EastOption", "WestOption",    "NumberLineBox",
                                  "TableBox",    "ClockBox",    "StopButton", "ForwardButton", "BackButton",
                                  "SpeedBox",    "ExitButton",  "ValuesBox",  "GraphBox"};
    QStringList chain;
    QWidget* widget = form.element("ResetButton");
    do {
        if (widget->parentWidget() == &form.stage() && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form.element("ResetButton") && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
    for (const char* label : {"EastEndLabel", "ClockCaption", "DirectionLabel"}) {
        EXPECT_EQ(form.element(label)->focusPolicy(), Qt::NoFocus) << label;
    }
}

}  // namespace
}  // namespace hirei

namespace hirei {
namespace {

TEST(ProgramRecord, CarriesVersion100AndItsDesktopEntry) {
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("hirei"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.hirei.Hirei"));
}

}  // namespace
}  // namespace hirei
