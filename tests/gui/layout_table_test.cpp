#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/layout.h"
#include "tests/gui/window_fixture.h"
#include "ui/qt/drawing/layout_to_qt.h"

namespace hirei {

// A layout row shows in the test output by its name.
void PrintTo(const Element& e, std::ostream* os) { *os << e.name; }

namespace {

std::vector<Element> Controls() {
    std::vector<Element> rows;
    for (const Element& e : StageElements()) {
        if (e.IsControl()) rows.push_back(e);
    }
    return rows;
}

// The text an element shows at start: its caption, the speed list's
// initial item, or nothing in the clock box.
QString StartText(const Element& e) {
    if (e.kind == ElementKind::SpeedBox) return QString::fromUtf8(SpeedItems()[kInitialSpeedItem]);
    return QString::fromUtf8(e.text == nullptr ? "" : e.text);
}

QString ShownText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText();
    }
    return QStringLiteral("<no text>");
}

class ControlLayout : public OpenedWindow, public testing::WithParamInterface<Element> {};

TEST_P(ControlLayout, StandsAtItsPlaceWithItsFontAndText) {
    const hirei::Element& row = GetParam();
    QWidget* widget = form.element(QString::fromUtf8(row.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), ToQRect(row.place));
    EXPECT_EQ(widget->font().pixelSize(), row.font.pixels);
    EXPECT_EQ(widget->font().bold(), row.font.bold);
    EXPECT_EQ(ShownText(widget), StartText(row));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_FALSE(ShownText(widget).contains(u'&')) << "no access keys";
}

INSTANTIATE_TEST_SUITE_P(Table, ControlLayout, testing::ValuesIn(Controls()),
                         [](const testing::TestParamInfo<hirei::Element>& info) {
                             return std::string(info.param.name);
                         });

// Labels show their captions at their places in their fonts, painted by the
// stage itself.
TEST_F(OpenedWindow, LabelsStandAtTheirPlacesWithTheirFontsAndTexts) {
    for (const hirei::Element& e : StageElements()) {
        if (e.kind != ElementKind::Label) continue;
        const Decorations::Item& label = Painted(e.name);
        EXPECT_EQ(label.place, ToQRect(e.place)) << e.name;
        EXPECT_EQ(label.font.pixelSize(), e.font.pixels) << e.name;
        EXPECT_EQ(label.font.bold(), e.font.bold) << e.name;
        EXPECT_EQ(label.text, StartText(e)) << e.name;
        EXPECT_FALSE(label.text.contains(u'&')) << "no access keys";
    }
}

// Pictures, shapes, the dot and the labels are painted by the stage: no
// widget of theirs could take a click or the focus.
TEST_F(OpenedWindow, DecorationsStandAtTheirPlaces) {
    const auto& controls = form.controls().controls;
    for (const hirei::Element& e : StageElements()) {
        if (e.IsControl() || e.kind == ElementKind::Area) continue;
        const Decorations::Item& item = Painted(e.name);
        // The trains start where the lesson puts them; only their size is the layout's.
        const bool train = &e == &ElementOf(Picture::EastTrain) || &e == &ElementOf(Picture::WestTrain);
        if (train) {
            EXPECT_EQ(item.place.size(), ToQRect(e.place).size()) << e.name;
        } else {
            EXPECT_EQ(item.place, ToQRect(e.place)) << e.name;
        }
        QWidget* under = form.stage().childAt(item.screen.center());
        EXPECT_TRUE(under == nullptr || std::find(controls.begin(), controls.end(), under) != controls.end())
            << e.name << " has a widget " << under->objectName().toStdString();
    }
}

TEST_F(OpenedWindow, WindowHasItsPlaceSizeStyleAndIcon) {
    EXPECT_EQ(form.geometry(), QRect(8, 29, 1000, 509));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kWindowTitle));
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
    for (const hirei::Element& e : StageElements()) {
        if (e.kind == ElementKind::OptionButton || e.kind == ElementKind::CheckBox) {
            EXPECT_EQ(Element<QAbstractButton>(e.name)->isChecked(), e.checked) << e.name;
        }
    }
    EXPECT_TRUE(ElementOf(Control::EastOption).checked);
    auto* combo = Element<QComboBox>("SpeedBox");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    QStringList listed;
    for (const char* item : SpeedItems()) listed << QString::fromUtf8(item);
    EXPECT_EQ(items, listed);
    EXPECT_EQ(combo->currentIndex(), kInitialSpeedItem);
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

// Tab walks the focusable controls in the order of their tab indexes.
TEST_F(OpenedWindow, FocusChainFollowsTheTabIndexes) {
    QStringList expected;
    for (const hirei::Element& e : StageElements()) {
        if (e.IsControl()) expected << QString::fromLatin1(e.name);
    }
    QStringList chain;
    QWidget* widget = form.element("ResetButton");
    do {
        if (widget->parentWidget() == &form.stage() && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form.element("ResetButton") && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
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
