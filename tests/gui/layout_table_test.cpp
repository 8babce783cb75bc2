#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// What the window must show, written down here rather than read from the
// layout, so that a wrong figure there shows as a failure.
struct ControlCase {
    const char* name;
    QRect place;
    const char* text;
    int pixels;
    // The 反比例 lesson's own controls wait hidden while 比例 is chosen,
    // 予想 until かくす is ticked and 確かめる until 予想 is.
    bool shown = true;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

// Every control, in tab order: the top band from left to right, then the
// panels from left to right, down each column of a panel; all in regular
// weight.
const ControlCase kControls[] = {
    {"SpeedBox", {224, 80, 89, 24}, " 2", 16},
    {"DistanceBox", {424, 80, 57, 24}, "12", 16, false},
    {"ShareButton", {524, 80, 56, 24}, "共有", 12},
    {"CheckButton", {136, 110, 81, 24}, "確かめる", 12, false},
    {"ClockBox", {488, 32, 41, 36}, "", 27},
    {"ResetButton", {32, 424, 81, 33}, "初期設定", 12},
    {"EastOption", {24, 464, 49, 25}, "東へ", 12},
    {"WestOption", {72, 464, 49, 25}, "西へ", 12},
    {"StartButton", {152, 432, 81, 49}, "スタート", 12},
    {"NumberLineBox", {264, 432, 81, 25}, "数直線", 16},
    {"TableBox", {264, 456, 129, 25}, "表", 16},
    {"ValuesBox", {344, 432, 49, 25}, "数値", 12},
    {"HideBox", {408, 426, 73, 21}, "かくす", 16},
    {"StopButton", {408, 448, 57, 33}, "ストップ", 12},
    {"PredictBox", {488, 426, 65, 21}, "予想", 16, false},
    {"BackButton", {504, 448, 49, 33}, "戻る", 12},
    {"ForwardButton", {560, 448, 49, 33}, "進む", 12},
    {"ProportionOption", {656, 424, 92, 30}, "比例", 24},
    {"InverseOption", {656, 460, 92, 30}, "反比例", 24},
    {"GraphBox", {754, 428, 84, 30}, "グラフ", 24},
    {"CurveBox", {754, 464, 70, 30}, "曲線", 24, false},
    {"ExitButton", {912, 432, 65, 49}, "終了", 12},
};

struct DecorationCase {
    const char* name;
    QRect place;
    // A label's caption and font; nullptr for the others.
    const char* text = nullptr;
    int pixels = 0;
    bool bold = false;
};

// Every element the stage paints, the bottom of the stack first. The trains
// stand where the start-up puts them: the eastbound one at its start, the
// other parked below the stage.
const DecorationCase kDecorations[] = {
    {"Board", {0, 209, 1000, 193}},
    {"Sky", {0, 0, 423, 71}},
    {"Town", {592, 8, 380, 118}},
    {"EastTrain", {-100, 136, 123, 58}},
    {"WestTrain", {977, 600, 123, 58}},
    {"Track", {0, 191, 1000, 3}},
    {"EastEndLabel", {976, 104, 27, 27}, "東", 27},
    {"WestEndLabel", {0, 104, 27, 27}, "西", 27},
    {"PointALabel", {490, 104, 19, 27}, "Ａ", 27},
    {"PointADot", {490, 188, 17, 10}},
    {"PointBLabel", {890, 104, 19, 27}, "Ｂ", 27},
    {"PointBDot", {890, 188, 17, 10}},
    {"ClockCaption", {432, 8, 154, 16}, "地点Ａを通過してから", 16, true},
    {"MinutesCaption", {544, 48, 34, 16}, "分後", 16, true},
    {"SpeedCaption", {176, 80, 52, 21}, "分速", 21, true},
    {"KmCaption", {320, 83, 27, 16}, "ｋｍ", 16, true},
    {"DirectionLabel", {120, 80, 44, 21}, "東へ", 21, true},
    {"DistanceCaption", {360, 80, 64, 21}, "ＡＢ間", 21, true},
    {"DistanceKmCaption", {488, 83, 27, 16}, "ｋｍ", 16, true},
    // Empty until 予想 is ticked.
    {"PredictionTally", {224, 112, 8, 21}, "", 21, true},
    {"ResetPanel", {16, 416, 113, 81}},
    {"RunPanel", {136, 416, 505, 81}},
    {"BoardPanel", {248, 424, 377, 65}},
    {"ExitPanel", {904, 416, 81, 81}},
    {"GraphPanel", {648, 416, 249, 81}},
};

// Rectangles and texts are compared as standard strings, which failures
// show readably.
std::string Text(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + ", " +
           std::to_string(r.height()) + ")";
}

std::vector<std::string> Texts(const QStringList& list) {
    std::vector<std::string> texts;
    for (const QString& s : list) texts.push_back(s.toStdString());
    return texts;
}

QString ShownText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return QStringLiteral("<no text>");
}

class ControlLayout : public OpenedWindow, public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayout, StandsAtItsPlaceWithItsFontAndText) {
    const ControlCase& expected = GetParam();
    QWidget* widget = form.element(QString::fromUtf8(expected.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Text(widget->geometry()), Text(expected.place));
    EXPECT_EQ(widget->font().pixelSize(), expected.pixels);
    EXPECT_FALSE(widget->font().bold());
    EXPECT_EQ(ShownText(widget).toStdString(), expected.text);
    EXPECT_EQ(widget->isVisible(), expected.shown);
}

INSTANTIATE_TEST_SUITE_P(Window, ControlLayout, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

// The stage paints exactly these, in this order from the bottom, and no
// widget of theirs could take a click or the focus.
TEST_F(OpenedWindow, DecorationsStandAtTheirPlacesInTheirStackingOrder) {
    const auto& items = form.stage().decorations().items();
    ASSERT_EQ(items.size(), std::size(kDecorations));
    const auto& controls = form.controls().controls;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DecorationCase& expected = kDecorations[i];
        const Decorations::Item& item = items[i];
        EXPECT_STREQ(item.element->name, expected.name) << "at height " << i;
        EXPECT_EQ(Text(item.place), Text(expected.place)) << expected.name;
        EXPECT_EQ(Text(item.screen), Text(expected.place)) << expected.name;
        if (expected.text != nullptr) {
            EXPECT_EQ(item.text.toStdString(), expected.text) << expected.name;
            EXPECT_EQ(item.font.pixelSize(), expected.pixels) << expected.name;
            EXPECT_EQ(item.font.bold(), expected.bold) << expected.name;
        } else {
            EXPECT_TRUE(item.text.isEmpty()) << expected.name;
        }
        QWidget* under = form.stage().childAt(item.screen.center());
        EXPECT_TRUE(under == nullptr || std::find(controls.begin(), controls.end(), under) != controls.end())
            << expected.name << " has a widget " << under->objectName().toStdString();
    }
}

// The chain of focus follows the tab order. Tab walks it over the enabled
// controls and, of the two options, the selected one: at start it passes
// over 西へ, ストップ, 戻る and 進む, 反比例 and the 反比例 lesson's hidden
// controls.
TEST_F(OpenedWindow, FocusFollowsTheTabOrder) {
    std::vector<std::string> expected;
    for (const ControlCase& c : kControls) expected.push_back(c.name);
    QStringList chain;
    QWidget* first = form.element("SpeedBox");
    QWidget* widget = first;
    do {
        if (widget->parentWidget() == &form.stage() && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() <= qsizetype(expected.size()));
    EXPECT_EQ(Texts(chain), expected);

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QStringList tabbed;
    for (int i = 0; i < 14; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The speed box's text takes the focus inside the box.
        tabbed << (focus->parentWidget() == &form.stage() ? focus : focus->parentWidget())->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(Texts(tabbed),
              (std::vector<std::string>{"ResetButton", "EastOption", "StartButton", "NumberLineBox", "TableBox",
                                        "ValuesBox", "HideBox", "ProportionOption", "GraphBox", "ExitButton",
                                        "SpeedBox", "ShareButton", "ClockBox", "ResetButton"}));
}

TEST_F(OpenedWindow, WindowHasItsPlaceSizeStyleAndIcon) {
    EXPECT_EQ(Text(form.geometry()), "(8, 29, 1000, 509)");
    EXPECT_EQ(form.windowTitle().toStdString(), "62 比例と反比例 (by t.Varno)");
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
    EXPECT_EQ(Text(form.element("ExitButton")->geometry()), "(912, 432, 65, 49)");
    EXPECT_EQ(Pixel(1100, 600), kWhite);
}

TEST_F(OpenedWindow, StartsWithTheLayoutValues) {
    for (const ControlCase& c : kControls) {
        if (auto* button = qobject_cast<QAbstractButton*>(form.element(QString::fromLatin1(c.name)))) {
            const std::string_view name = c.name;
            EXPECT_EQ(button->isChecked(), name == "EastOption" || name == "ProportionOption") << c.name;
        }
        if (auto* button = qobject_cast<QPushButton*>(form.element(QString::fromLatin1(c.name)))) {
            EXPECT_FALSE(button->isDefault()) << c.name;
            EXPECT_FALSE(button->autoDefault()) << c.name;
        }
    }
    auto* combo = Element<QComboBox>("SpeedBox");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(Texts(items), (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", "10", "20"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    auto* clock_box = Element<QLineEdit>("ClockBox");
    ASSERT_NE(clock_box, nullptr);
    EXPECT_TRUE(clock_box->alignment() & Qt::AlignRight);
    EXPECT_EQ(form.focusWidget(), form.element("ResetButton"));
}

}  // namespace
}  // namespace hirei

namespace hirei {
namespace {

// No window is needed: these are static values of the application object that main sets up.
TEST(ProgramRecord, CarriesVersion100AndItsDesktopEntry) {
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("hirei"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.hirei.Hirei"));
}

}  // namespace
}  // namespace hirei
