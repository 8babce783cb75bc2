#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/layout.h"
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

// The child of the stage's accessible view with the name, or nullptr.
QAccessibleInterface* StageChildNamed(LessonWindow& form, const QString& name) {
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    for (int i = 0; stage != nullptr && i < stage->childCount(); ++i) {
        if (stage->child(i)->text(QAccessible::Name) == name) return stage->child(i);
    }
    return nullptr;
}

// What the stage paints is announced as its children, where it shows: the
// pictures, the dot, the track and the board by Japanese names and
// descriptions, the labels by their texts.
TEST_F(OpenedWindow, PaintedPicturesShapesAndLabelsAreAnnouncedWhereTheyShow) {
    for (const hirei::Element& e : StageElements()) {
        if (e.IsControl() || (e.accessible_name == nullptr && e.kind != ElementKind::Label)) continue;
        if (!ShownIn(e, kInitialSubject)) continue;
        // A label that shows nothing yet, such as the predictions' tally.
        if (e.kind == ElementKind::Label && *e.text == '\0') continue;
        const QString name = QString::fromUtf8(e.accessible_name != nullptr ? e.accessible_name : e.text);
        QAccessibleInterface* shown = StageChildNamed(form, name);
        ASSERT_NE(shown, nullptr) << e.name;
        EXPECT_EQ(shown->role(), e.kind == ElementKind::Label ? QAccessible::StaticText : QAccessible::Graphic)
            << e.name;
        const QRect screen = Painted(e.name).screen;
        EXPECT_EQ(shown->rect(), QRect(form.stage().mapToGlobal(screen.topLeft()), screen.size())) << e.name;
        EXPECT_EQ(shown->parent(), QAccessible::queryAccessibleInterface(&form.stage())) << e.name;
        EXPECT_EQ(shown->parent()->indexOfChild(shown) >= 0, true) << e.name;
        if (e.kind == ElementKind::Label) continue;
        // Japanese text: at least one character beyond Latin-1.
        const QString text = shown->text(QAccessible::Name) + shown->text(QAccessible::Description);
        EXPECT_FALSE(shown->text(QAccessible::Description).isEmpty()) << e.name;
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; })) << e.name;
    }
    EXPECT_NE(StageChildNamed(form, QStringLiteral("スタート")), nullptr) << "the controls follow";
}

TEST_F(OpenedWindow, TheDirectionLabelIsAnnouncedByTheTextItShowsNow) {
    form.port().SetDirectionLabel("西へ");
    QAccessibleInterface* label = StageChildNamed(form, QStringLiteral("西へ"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect().size(), Painted("DirectionLabel").screen.size());
    // Where a moved train now shows, a screen reader finds it.
    form.port().SetPictureLeft(Picture::EastTrain, 300);
    const QRect train = Painted("EastTrain").screen;
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    QAccessibleInterface* found =
        stage->childAt(form.stage().mapToGlobal(train.center()).x(), form.stage().mapToGlobal(train.center()).y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name).toStdString(), "東へ走る電車");
}

TEST_F(OpenedWindow, EveryButtonNamesItsKeyInItsTooltipAndDescription) {
    const Named buttons[] = {{"ResetButton", "初期設定（Home）"},  {"StartButton", "スタート（F5）"},
                             {"StopButton", "ストップ（B ／ .）"}, {"ForwardButton", "進む（Page Down）"},
                             {"BackButton", "戻る（Page Up）"},    {"ExitButton", "終了（Ctrl+Q）"},
                             {"GraphBox", "グラフ（G）"},          {"TableBox", ""}};
    for (const Named& b : buttons) {
        QWidget* widget = form.element(QString::fromUtf8(b.element));
        ASSERT_NE(widget, nullptr) << b.element;
        EXPECT_EQ(widget->toolTip().toStdString(), b.name) << b.element;
        EXPECT_EQ(widget->accessibleDescription().toStdString(), b.name) << b.element;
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
