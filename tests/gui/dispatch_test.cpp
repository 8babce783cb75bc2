#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/gui/form1_fixture.h"

namespace hirei {
namespace {

class Dispatch : public OpenedForm1 {
protected:
    // A mark on the board that only a scene reset clears.
    void MarkBoard() { form.surface().Segment(300, 300, 0, 0, Colour::Black); }
    bool BoardMarked() { return Pixel(300, 300) == kBlack; }

    void PickFromList(int index) {
        auto* combo = Element<QComboBox>("Combo1");
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }
};

TEST_F(Dispatch, LoadSetsTheTitleAndResetsTheScene) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("62 比例と反比例 (by t.Varno)"));
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(-100, 136));
    EXPECT_EQ(form.element("Image4")->pos(), QPoint(977, 600));
    // The eastbound beam opens from (25, 175), drawn before the first show.
    for (auto [x, y] : {std::pair{25, 175}, {50, 175}, {48, 171}, {48, 179}}) {
        EXPECT_EQ(Pixel(x, y), kYellow) << x << "," << y;
    }
    EXPECT_EQ(Pixel(52, 175), kWhite);
    for (const char* name : {"Command3", "Command4", "Command5"}) {
        EXPECT_FALSE(form.element(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Element<QLineEdit>("Text1")->text().isEmpty());
    EXPECT_EQ(Element<QLabel>("Label6")->text(), QStringLiteral("東へ"));
}

TEST_F(Dispatch, OptionButtonsTurnTheTrainAround) {
    Click("Option1(1)");
    EXPECT_EQ(Element<QLabel>("Label6")->text(), QStringLiteral("西へ"));
    EXPECT_EQ(form.element("Image4")->pos(), QPoint(977, 136));
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(-100, 600));
    EXPECT_EQ(Pixel(950, 175), kYellow);
    EXPECT_EQ(Pixel(50, 175), kWhite);
    Click("Option1(0)");
    EXPECT_EQ(Element<QLabel>("Label6")->text(), QStringLiteral("東へ"));
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(-100, 136));
    EXPECT_EQ(Pixel(50, 175), kYellow);
    EXPECT_EQ(Pixel(950, 175), kWhite);
}

TEST_F(Dispatch, BoardBoxesDrawAndClearTheirParts) {
    Click("Check1(0)");
    EXPECT_EQ(Pixel(0, 220), kBlack);
    EXPECT_EQ(Pixel(999, 221), kBlack);
    Click("Check1(1)");
    EXPECT_EQ(Pixel(500, 350), kBlack);
    EXPECT_EQ(Pixel(50, 390), kBlack);
    Click("Check1(0)");
    EXPECT_EQ(Pixel(500, 220), kWhite);
    EXPECT_EQ(Pixel(500, 350), kBlack);
}

TEST_F(Dispatch, Check2DrawsNothing) {
    const QImage before = Grab();
    Click("Check2");
    EXPECT_TRUE(Element<QAbstractButton>("Check2")->isChecked());
    EXPECT_EQ(Grab(QRect(0, 136, 1000, 270)), before.copy(0, 136, 1000, 270));
}

TEST_F(Dispatch, TypingASpeedResetsNothingButPickingFromTheListDoes) {
    MarkBoard();
    TypeSpeed("5");
    QTest::keyClick(Element<QComboBox>("Combo1")->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(BoardMarked());
    PickFromList(4);
    EXPECT_EQ(form.surface().ComboText(), " 5");
    EXPECT_FALSE(BoardMarked());
    // Picking the item already shown resets too.
    MarkBoard();
    PickFromList(4);
    EXPECT_FALSE(BoardMarked());
}

// Keys in the speed box: the arrows step through the list like picks, and
// Enter picks the item whose text was typed in full; any other typed text
// only changes the speed.
TEST_F(Dispatch, ArrowKeysAndEnterOnAListTextPickFromTheList) {
    QLineEdit* edit = Element<QComboBox>("Combo1")->lineEdit();
    MarkBoard();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(form.surface().ComboText(), " 3");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(form.surface().ComboText(), " 2");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    TypeSpeed("10");
    EXPECT_TRUE(BoardMarked());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.surface().ComboText(), "10");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    TypeSpeed("7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.surface().ComboText(), "7");
    EXPECT_TRUE(BoardMarked());
}

// A typed text that matches an item is still typing when the focus moves
// on, and the click that moved it does its own work.
TEST_F(Dispatch, LeavingTheSpeedBoxWithAListTextResetsNothingAndTheClickCounts) {
    Element<QComboBox>("Combo1")->lineEdit()->setFocus();
    TypeSpeed("20");
    MarkBoard();
    Click("Check1(1)");
    EXPECT_TRUE(BoardMarked());
    EXPECT_TRUE(Element<QAbstractButton>("Check1(1)")->isChecked());
    EXPECT_FALSE(Element<QAbstractButton>("Check1(1)")->isDown());
    EXPECT_EQ(form.surface().ComboText(), "20");
}

TEST_F(Dispatch, Command1ResetsTheScene) {
    MarkBoard();
    form.surface().SetText1(" 3");
    form.surface().SetPictureLeft(Picture::Image3, 400);
    Click("Command1");
    EXPECT_FALSE(BoardMarked());
    EXPECT_TRUE(Element<QLineEdit>("Text1")->text().isEmpty());
    EXPECT_EQ(form.element("Image3")->pos(), QPoint(-100, 136));
}

TEST_F(Dispatch, Command2RunsTheTrainAcrossTheWindow) {
    TypeSpeed("40");
    Click("Command2");
    EXPECT_EQ(form.element("Image3")->x(), 1000);
    EXPECT_EQ(Element<QLineEdit>("Text1")->text(), QStringLiteral(" 6"));
    EXPECT_EQ(form.focusWidget(), form.element("Command2"));
}

TEST_F(Dispatch, StopUnlocksTheStepsWhichMoveTheTrain) {
    TypeSpeed("40");
    form.surface().SetEnabled(Control::Command3, true);
    Click("Command3");
    EXPECT_EQ(form.runState().StopFlag, 1);
    ASSERT_TRUE(form.element("Command4")->isEnabled());
    ASSERT_TRUE(form.element("Command5")->isEnabled());
    Click("Command4");
    EXPECT_EQ(form.element("Image3")->x(), form.runState().TrainX);
    const QString afterForward = Element<QLineEdit>("Text1")->text();
    EXPECT_FALSE(afterForward.isEmpty());
    Click("Command5");
    EXPECT_EQ(form.element("Image3")->x(), form.runState().TrainX);
    EXPECT_NE(Element<QLineEdit>("Text1")->text(), afterForward);
}

}  // namespace
}  // namespace hirei
