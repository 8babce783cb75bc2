/*
 * Checks what a screen reader gets from the lesson window through QAccessible: names, roles,
 * descriptions, places and visibility. Two tables hold the expected controls and painted parts,
 * and a suite parameterised on the lesson walks both of them. The stage's accessible interface is
 * the shared entry point: widgets and painted parts are both expected as its children, so painted
 * parts are searched for among those children and widgets are fetched by element name. The tests
 * on the plain window change the display through the port or by typing, then ask again and expect
 * the current text or place.
 */
#include <QAccessible>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// Pairs an element with the text expected for its tooltip and description; an empty text means
// that it must have neither.
struct Named {
    const char* element;
    const char* name;
};

// The child of the stage's accessible view with the name, or nullptr.
QAccessibleInterface* StageChildNamed(LessonWindow& form, const QString& name) {
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    for (int i = 0; stage != nullptr && i < stage->childCount(); ++i) {
        // The first match wins and hidden children count too. Names can repeat, as 東へ does for a
        // radio button and a label, so the order of the children decides which one comes back.
        if (stage->child(i)->text(QAccessible::Name) == name) return stage->child(i);
    }
    return nullptr;
}

// Which lessons show an element: both, or only 反比例.
enum class Shown { Both, Inverse };

// A control as a screen reader finds it: its name and its role.
struct AnnouncedControl {
    const char* element;
    const char* name;
    QAccessible::Role role;
    // A control outside its lesson must still exist and keep its name and role; only its invisible
    // state changes.
    Shown shown;
};

const AnnouncedControl kControls[] = {
    {"ResetButton", "初期設定", QAccessible::Button, Shown::Both},
    {"StartButton", "スタート", QAccessible::Button, Shown::Both},
    {"StopButton", "ストップ", QAccessible::Button, Shown::Both},
    {"ForwardButton", "進む", QAccessible::Button, Shown::Both},
    {"BackButton", "戻る", QAccessible::Button, Shown::Both},
    {"ExitButton", "終了", QAccessible::Button, Shown::Both},
    {"EastOption", "東へ", QAccessible::RadioButton, Shown::Both},
    {"WestOption", "西へ", QAccessible::RadioButton, Shown::Both},
    {"NumberLineBox", "数直線", QAccessible::CheckBox, Shown::Both},
    {"TableBox", "表", QAccessible::CheckBox, Shown::Both},
    {"ValuesBox", "数値", QAccessible::CheckBox, Shown::Both},
    {"GraphBox", "グラフ", QAccessible::CheckBox, Shown::Both},
    {"ClockBox", "地点Ａを通過してからの時間（分）", QAccessible::EditableText, Shown::Both},
    {"SpeedBox", "分速（km）", QAccessible::ComboBox, Shown::Both},
    {"ProportionOption", "比例", QAccessible::RadioButton, Shown::Both},
    {"InverseOption", "反比例", QAccessible::RadioButton, Shown::Both},
    {"HideBox", "かくす", QAccessible::CheckBox, Shown::Both},
    {"DistanceBox", "ＡＢ間（km）", QAccessible::ComboBox, Shown::Inverse},
    {"CurveBox", "曲線", QAccessible::CheckBox, Shown::Inverse},
};

// What the stage paints, announced as its children: the pictures, the
// dots, the track and the drawing, which a press on a card goes to, as
// graphics with Japanese names and descriptions; the labels as static text
// named by their texts. Each where it shows after start-up.
struct AnnouncedDecoration {
    const char* name;
    QAccessible::Role role;
    // Left, top, width and height in stage pixels at zoom 1. It is part of the lookup, so a part
    // that has moved is reported as not found.
    QRect place;
    const char* description;
    Shown shown;
};

// A place may reach past the stage's edge: the train to the east starts at x = -100 and is 123
// wide, so only its last 23 columns are inside, yet it must not be announced as invisible.
const AnnouncedDecoration kDecorations[] = {
    {"数直線と表",
     QAccessible::Graphic,
     {0, 209, 1000, 193},
     "1分ごとに数直線の目もりと道のり、表の x と y がかかれる",
     Shown::Both},
    {"空", QAccessible::Graphic, {0, 0, 423, 71}, "太陽と雲のある空の絵", Shown::Both},
    {"町", QAccessible::Graphic, {592, 8, 380, 118}, "建物と木が並ぶ町の絵", Shown::Both},
    {"東へ走る電車", QAccessible::Graphic, {-100, 136, 123, 58}, "右向きの電車。前照灯が右側にある", Shown::Both},
    {"西へ走る電車", QAccessible::Graphic, {977, 600, 123, 58}, "左向きの電車。前照灯が左側にある", Shown::Both},
    {"線路", QAccessible::Graphic, {0, 191, 1000, 3}, "東西にのびる線路", Shown::Both},
    {"地点Ａ", QAccessible::Graphic, {490, 188, 17, 10}, "線路の上の地点Ａを示す黒い点", Shown::Both},
    {"東", QAccessible::StaticText, {976, 104, 27, 27}, "", Shown::Both},
    {"西", QAccessible::StaticText, {0, 104, 27, 27}, "", Shown::Both},
    {"Ａ", QAccessible::StaticText, {490, 104, 19, 27}, "", Shown::Both},
    {"地点Ａを通過してから", QAccessible::StaticText, {432, 8, 154, 16}, "", Shown::Both},
    {"分後", QAccessible::StaticText, {544, 48, 34, 16}, "", Shown::Both},
    {"分速", QAccessible::StaticText, {176, 80, 52, 21}, "", Shown::Both},
    {"ｋｍ", QAccessible::StaticText, {320, 83, 27, 16}, "", Shown::Both},
    {"東へ", QAccessible::StaticText, {120, 80, 44, 21}, "", Shown::Both},
    {"地点Ｂ", QAccessible::Graphic, {890, 188, 17, 10}, "線路の上の地点Ｂを示す黒い点", Shown::Inverse},
    {"Ｂ", QAccessible::StaticText, {890, 104, 19, 27}, "", Shown::Inverse},
    {"ＡＢ間", QAccessible::StaticText, {360, 80, 64, 21}, "", Shown::Inverse},
    {"ｋｍ", QAccessible::StaticText, {488, 83, 27, 16}, "", Shown::Inverse},
};

// Each lesson as the user chooses it: 比例 at start-up, 反比例 by a click
// on its option.
class AnnouncedInEachLesson : public OpenedWindow, public testing::WithParamInterface<bool> {
protected:
    // The lesson is chosen after the base set-up, so the tests of this suite begin with it already
    // on show. The parameter is true for 反比例 and false for 比例.
    void SetUp() override {
        OpenedWindow::SetUp();
        if (Inverse()) Click("InverseOption");
    }
    bool Inverse() const { return GetParam(); }
    bool ShownNow(Shown shown) const { return shown == Shown::Both || Inverse(); }
    // The stage's child with the name at the stage place, or nullptr.
    QAccessibleInterface* Decoration(const AnnouncedDecoration& d) {
        QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
        // Accessible rectangles are in screen coordinates, so the corner is mapped to them. The
        // size is taken over unscaled, which fits only while the window is at zoom 1.
        const QRect screen(form.stage().mapToGlobal(d.place.topLeft()), d.place.size());
        for (int i = 0; stage != nullptr && i < stage->childCount(); ++i) {
            QAccessibleInterface* child = stage->child(i);
            // The name alone is not enough: ｋｍ is painted twice, at x = 320 and at x = 488, and
            // only the place tells the two apart.
            if (child->text(QAccessible::Name).toStdString() == d.name && child->rect() == screen) return child;
        }
        return nullptr;
    }
};

TEST_P(AnnouncedInEachLesson, EveryControlByItsNameAndRoleWhereItShows) {
    for (const AnnouncedControl& c : kControls) {
        SCOPED_TRACE(c.element);
        QWidget* widget = form.element(QString::fromUtf8(c.element));
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(announced->role(), c.role);
        EXPECT_EQ(announced->state().invisible, !ShownNow(c.shown));
        // Qt keeps one interface for an object while it lives, so comparing pointers is enough to
        // show that the parent is the stage itself.
        EXPECT_EQ(announced->parent(), QAccessible::queryAccessibleInterface(&form.stage()));
    }
}

TEST_P(AnnouncedInEachLesson, EveryPaintedPictureShapeAndLabelByItsNameRoleAndPlace) {
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    for (const AnnouncedDecoration& d : kDecorations) {
        SCOPED_TRACE(d.name);
        QAccessibleInterface* shown = Decoration(d);
        ASSERT_NE(shown, nullptr) << "no child at " << d.place.x() << "," << d.place.y();
        EXPECT_EQ(shown->role(), d.role);
        EXPECT_EQ(shown->text(QAccessible::Description).toStdString(), d.description);
        // Parts of 反比例 are looked up in 比例 as well: there they must be children at their usual
        // place, but marked invisible.
        EXPECT_EQ(shown->state().invisible, !ShownNow(d.shown));
        EXPECT_EQ(shown->parent(), stage);
        // Together with the parent check this ties the link both ways: the child names the stage
        // as its parent, and the stage can find the child.
        EXPECT_GE(stage->indexOfChild(shown), 0);
    }
    EXPECT_NE(StageChildNamed(form, QStringLiteral("スタート")), nullptr) << "the controls follow";
}

// A press on the drawing lifts a card: a screen reader finds the drawing
// there, under the card of minute 3 after a covered run, though no widget
// lies there.
TEST_P(AnnouncedInEachLesson, ThePressOnTheDrawingFindsTheDrawing) {
    Click("TableBox");
    Click("HideBox");
    if (Inverse()) {
        auto* speed = Element<QComboBox>("SpeedBox");
        speed->setCurrentIndex(5);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
        // emits it to stand for the user's choice.
        emit speed->activated(5);
    } else {
        TypeSpeed("20");
    }
    Click("StartButton");
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    // The two lessons place minute 3 differently. In 比例 its column starts at 485 + 3 * 100 = 785,
    // so x = 795 falls on the card; y = 372 is inside the row of y values. childAt takes screen
    // coordinates, hence the mapping.
    const QPoint card = form.stage().mapToGlobal(QPoint(Inverse() ? 950 : 795, 372));
    QAccessibleInterface* found = stage->childAt(card.x(), card.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name).toStdString(), "数直線と表");
    EXPECT_EQ(found->role(), QAccessible::Graphic);
}

INSTANTIATE_TEST_SUITE_P(Lessons, AnnouncedInEachLesson, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // GoogleTest appends this to the test's name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param ? "Inverse" : "Proportion");
                         });

TEST_F(OpenedWindow, TheDirectionLabelIsAnnouncedByTheTextItShowsNow) {
    // The label reads 東へ at start-up. Setting it through the port leaves the direction options
    // alone, so the new name can come only from the label's text.
    form.port().SetDirectionLabel("西へ");
    QAccessibleInterface* label = StageChildNamed(form, QStringLiteral("西へ"));
    ASSERT_NE(label, nullptr);
    // The WestOption button is also named 西へ. The lookup relies on the label coming first among
    // the stage's children, and the size check ties the match to the label.
    EXPECT_EQ(label->rect().size(), Painted("DirectionLabel").screen.size());
    // Where a moved train now shows, a screen reader finds it.
    form.port().SetPictureLeft(Picture::EastTrain, 300);
    // Read after the move. With its left at 300 the train has its centre at x = 300 + 61 = 361,
    // far from the start-up place, which ends at x = 22, so a stale rectangle would not be hit.
    const QRect train = Painted("EastTrain").screen;
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&form.stage());
    QAccessibleInterface* found =
        stage->childAt(form.stage().mapToGlobal(train.center()).x(), form.stage().mapToGlobal(train.center()).y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name).toStdString(), "東へ走る電車");
}

TEST_F(OpenedWindow, EveryButtonNamesItsKeyInItsTooltipAndDescription) {
    // The key stands in full-width brackets after the caption. The three controls with empty texts
    // must stay without tooltip and description.
    const Named buttons[] = {{"ResetButton", "初期設定（Home）"},
                             {"StartButton", "スタート（F5）"},
                             {"StopButton", "ストップ（B ／ .）"},
                             {"ForwardButton", "進む（Page Down）"},
                             {"BackButton", "戻る（Page Up）"},
                             {"ExitButton", "終了（Ctrl+Q）"},
                             {"GraphBox", "グラフ（G）"},
                             {"InverseOption", "反比例（H）"},
                             {"ProportionOption", ""},
                             {"CurveBox", ""},
                             {"TableBox", ""}};
    for (const Named& b : buttons) {
        QWidget* widget = form.element(QString::fromUtf8(b.element));
        ASSERT_NE(widget, nullptr) << b.element;
        EXPECT_EQ(widget->toolTip().toStdString(), b.name) << b.element;
        EXPECT_EQ(widget->accessibleDescription().toStdString(), b.name) << b.element;
    }
    EXPECT_EQ(form.element("HideBox")->toolTip().toStdString(), "かくす（K）");
}

TEST_F(OpenedWindow, TheSpeedBoxIsAnnouncedByItsNameWithItsTextAsTheValue) {
    QAccessibleInterface* speed = QAccessible::queryAccessibleInterface(form.element("SpeedBox"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->role(), QAccessible::ComboBox);
    EXPECT_EQ(speed->text(QAccessible::Name).toStdString(), "分速（km）");
    // The leading space belongs to the value, as the box holds " 2"; a typed text such as "15" is
    // announced just as typed, without one.
    EXPECT_EQ(speed->text(QAccessible::Value).toStdString(), " 2");
    TypeSpeed("15");
    EXPECT_EQ(speed->text(QAccessible::Value).toStdString(), "15");
    // The name must not follow the text: a combo box announced by its content would lose its
    // caption once a speed is typed.
    EXPECT_EQ(speed->text(QAccessible::Name).toStdString(), "分速（km）");
}

TEST_F(OpenedWindow, TheWindowHasTheRoleOfAWindowNamedByItsTitle) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "62 比例と反比例 (by t.Varno)");
}

TEST_F(OpenedWindow, TheBoardAreaHidesNothingDrawnBeneathIt) {
    // The line runs 50 pixels to the right from (100, 300), so (120, 300) lies on it. That point
    // is inside the area of 数直線と表, where anything opaque laid over the drawing would cover the
    // black.
    form.port().Segment(100, 300, 50, 0, Colour::Black);
    EXPECT_EQ(Pixel(120, 300), kBlack);
}

}  // namespace
}  // namespace hirei
