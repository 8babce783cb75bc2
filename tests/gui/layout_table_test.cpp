#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <gtest/gtest.h>

#include "tests/gui/form1_fixture.h"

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

class ControlLayout : public OpenedForm1, public testing::WithParamInterface<ControlRow> {};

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

INSTANTIATE_TEST_SUITE_P(
    Table, ControlLayout,
    testing::Values(ControlRow{"Command1", "初期設定", {32, 424, 81, 33}, 12, false},
                    ControlRow{"Command2", "スタート", {152, 432, 81, 49}, 12, false},
                    ControlRow{"Option1(0)", "東へ", {24, 464, 49, 25}, 12, false},
                    ControlRow{"Option1(1)", "西へ", {72, 464, 49, 25}, 12, false},
                    ControlRow{"Label1(0)", "東", {976, 104, 27, 27}, 27, false},
                    ControlRow{"Label1(1)", "西", {0, 104, 27, 27}, 27, false},
                    ControlRow{"Label1(2)", "Ａ", {490, 104, 19, 27}, 27, false},
                    ControlRow{"Check1(0)", "数直線", {264, 432, 81, 25}, 16, false},
                    ControlRow{"Check1(1)", "表", {264, 456, 129, 25}, 16, false},
                    ControlRow{"Label2", "地点Ａを通過してから", {432, 8, 154, 16}, 16, true},
                    ControlRow{"Text1", "", {488, 32, 41, 36}, 27, false},
                    ControlRow{"Label3", "分後", {544, 48, 34, 16}, 16, true},
                    ControlRow{"Command3", "ストップ", {408, 448, 57, 33}, 12, false},
                    ControlRow{"Command4", "進む", {560, 448, 49, 33}, 12, false},
                    ControlRow{"Command5", "戻る", {504, 448, 49, 33}, 12, false},
                    ControlRow{"Combo1", " 2", {224, 80, 49, 24}, 16, false},
                    ControlRow{"Label4", "分速", {176, 80, 52, 21}, 21, true},
                    ControlRow{"Label5", "ｋｍ", {280, 83, 27, 16}, 16, true},
                    ControlRow{"Command6", "終了", {912, 432, 65, 49}, 12, false},
                    ControlRow{"Label6", "東へ", {120, 80, 44, 21}, 21, true},
                    ControlRow{"Check2", "数値", {344, 432, 49, 25}, 12, false}),
    [](const testing::TestParamInfo<ControlRow>& info) {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
        return name;
    });

TEST_F(OpenedForm1, DecorationsStandAtTheirPlaces) {
    const std::pair<const char*, QRect> rows[] = {
        {"Shape1", {490, 188, 17, 10}},  {"Shape2", {16, 416, 113, 81}}, {"Shape3", {136, 416, 505, 81}},
        {"Shape4", {248, 424, 377, 65}}, {"Shape5", {904, 416, 81, 81}}, {"Line1", {0, 191, 1000, 3}},
        {"Image1", {0, 0, 423, 71}},     {"Image2", {592, 8, 380, 118}},
    };
    for (const auto& [name, geometry] : rows) {
        QWidget* widget = form.element(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->geometry(), geometry) << name;
        EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents)) << name;
    }
    EXPECT_EQ(form.element("Image3")->size(), QSize(123, 58));
    EXPECT_EQ(form.element("Image4")->size(), QSize(123, 58));
}

TEST_F(OpenedForm1, WindowHasItsPlaceSizeStyleAndIcon) {
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1000, 509));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("62 比例と反比例 (by t.Varno)"));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    // Resizable: larger sizes are allowed and move nothing.
    form.resize(1200, 700);
    EXPECT_EQ(form.size(), QSize(1200, 700));
    EXPECT_EQ(form.element("Command6")->geometry(), QRect(912, 432, 65, 49));
    EXPECT_EQ(Pixel(1100, 600), kWhite);
}

TEST_F(OpenedForm1, StartsWithTheLayoutValues) {
    EXPECT_TRUE(Element<QAbstractButton>("Option1(0)")->isChecked());
    EXPECT_FALSE(Element<QAbstractButton>("Option1(1)")->isChecked());
    for (const char* box : {"Check1(0)", "Check1(1)", "Check2"}) {
        EXPECT_FALSE(Element<QAbstractButton>(box)->isChecked()) << box;
    }
    auto* combo = Element<QComboBox>("Combo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{" 1", " 2", " 3", " 4", " 5", "10", "20"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    auto* text1 = Element<QLineEdit>("Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_TRUE(text1->alignment() & Qt::AlignRight);
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
        auto* button = Element<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isDefault()) << name;
        EXPECT_FALSE(button->autoDefault()) << name;
    }
    EXPECT_EQ(form.focusWidget(), form.element("Command1"));
}

// Tab walks the focusable controls in the order of their tab indexes;
// labels never take the focus.
TEST_F(OpenedForm1, FocusChainFollowsTheTabIndexes) {
    const QStringList expected = {"Command1", "Command2", "Option1(0)", "Option1(1)", "Check1(0)",
                                  "Check1(1)", "Text1",    "Command3",   "Command4",   "Command5",
                                  "Combo1",   "Command6", "Check2"};
    QStringList chain;
    QWidget* widget = form.element("Command1");
    do {
        if (widget->parentWidget() == &form && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form.element("Command1") && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
    for (const char* label : {"Label1(0)", "Label2", "Label6"}) {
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
