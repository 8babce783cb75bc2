/*
 * Drives the opened window with mouse clicks and keys and checks that they reach the right lesson
 * action: resetting the scene, turning the train, drawing board parts, running, stopping and
 * stepping. Results are read back from pixels, painted places, box texts and the lesson's state.
 * Many tests put a black mark on the bare board first: if it is gone afterwards the scene was
 * reset, and if it is still there it was not. A mark has to be set again after each reset before
 * the next check means anything.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "layout/layout.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

class Dispatch : public OpenedWindow {
protected:
    // A mark on the board that only a scene reset clears.
    void MarkBoard() { form.port().Segment(300, 300, 0, 0, Colour::Black); }
    // The mark is a segment of no length, which still paints the pixel at its own position.
    bool BoardMarked() { return Pixel(300, 300) == kBlack; }

    // Picks by a real click in the open list; the index counts from 0, so 4 is the item " 5". A
    // failed wait ends only this helper, not the test that called it.
    void PickFromList(int index) {
        auto* combo = Element<QComboBox>("SpeedBox");
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // visualRect answers in the viewport's coordinates, so the click has to go to the viewport
        // and not to the view.
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }
};

TEST_F(Dispatch, LoadSetsTheTitleAndResetsTheScene) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("62 比例と反比例 (by t.Varno)"));
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(-100, 136));
    // The train not in use is parked at y = 600, below the stage's 509 rows, and so is out of
    // sight.
    EXPECT_EQ(Painted("WestTrain").place.topLeft(), QPoint(977, 600));
    // The eastbound beam opens from (25, 175), drawn before the first show.
    for (auto [x, y] : {std::pair{25, 175}, {50, 175}, {48, 171}, {48, 179}}) {
        EXPECT_EQ(Pixel(x, y), kYellow) << x << "," << y;
    }
    // The middle ray ends before x = 52, so this pixel bounds the beam's length.
    EXPECT_EQ(Pixel(52, 175), kWhite);
    for (const char* name : {"StopButton", "ForwardButton", "BackButton"}) {
        EXPECT_FALSE(form.element(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Element<QLineEdit>("ClockBox")->text().isEmpty());
    EXPECT_EQ(Painted("DirectionLabel").text, QStringLiteral("東へ"));
}

TEST_F(Dispatch, OptionButtonsTurnTheTrainAround) {
    Click("WestOption");
    EXPECT_EQ(Painted("DirectionLabel").text, QStringLiteral("西へ"));
    EXPECT_EQ(Painted("WestTrain").place.topLeft(), QPoint(977, 136));
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(-100, 600));
    // The westbound beam mirrors the other: 1000 - 50 = 950. The next check shows that turning
    // also wiped the old beam.
    EXPECT_EQ(Pixel(950, 175), kYellow);
    EXPECT_EQ(Pixel(50, 175), kWhite);
    Click("EastOption");
    EXPECT_EQ(Painted("DirectionLabel").text, QStringLiteral("東へ"));
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(-100, 136));
    EXPECT_EQ(Pixel(50, 175), kYellow);
    EXPECT_EQ(Pixel(950, 175), kWhite);
}

TEST_F(Dispatch, BoardBoxesDrawAndClearTheirParts) {
    Click("NumberLineBox");
    EXPECT_EQ(Pixel(0, 220), kBlack);
    // A horizontal segment covers one row on either side of its own, so the line at 220 also
    // blackens row 221, here in the last column.
    EXPECT_EQ(Pixel(999, 221), kBlack);
    Click("TableBox");
    EXPECT_EQ(Pixel(500, 350), kBlack);
    EXPECT_EQ(Pixel(50, 390), kBlack);
    Click("NumberLineBox");
    // Unticking clears the number line alone; the table's pixel checked next must survive.
    EXPECT_EQ(Pixel(500, 220), kWhite);
    EXPECT_EQ(Pixel(500, 350), kBlack);
}

TEST_F(Dispatch, ValuesBoxDrawsNothing) {
    const QImage before = Grab();
    Click("ValuesBox");
    EXPECT_TRUE(Element<QAbstractButton>("ValuesBox")->isChecked());
    // Compares the band from row 136, the train's top, down to row 405, and leaves out the rest of
    // the window, where the box shows its own tick.
    EXPECT_EQ(Grab(QRect(0, 136, 1000, 270)), before.copy(0, 136, 1000, 270));
}

TEST_F(Dispatch, TypingASpeedResetsNothingButPickingFromTheListDoes) {
    MarkBoard();
    TypeSpeed("5");
    // Return picks nothing here, because the typed "5" differs from the list's " 5" with its
    // leading space.
    QTest::keyClick(Element<QComboBox>("SpeedBox")->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(BoardMarked());
    PickFromList(4);
    EXPECT_EQ(form.port().SpeedText(), " 5");
    EXPECT_FALSE(BoardMarked());
    // Picking the item already shown resets too.
    MarkBoard();
    // The index stays at 4 this time, so a reset tied to a change of index would be missed.
    PickFromList(4);
    EXPECT_FALSE(BoardMarked());
}

// Keys in the speed box: the arrows step through the list like picks, and
// Enter picks the item whose text was typed in full; any other typed text
// only changes the speed.
TEST_F(Dispatch, ArrowKeysAndEnterOnAListTextPickFromTheList) {
    QLineEdit* edit = Element<QComboBox>("SpeedBox")->lineEdit();
    MarkBoard();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(form.port().SpeedText(), " 3");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(form.port().SpeedText(), " 2");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    TypeSpeed("10");
    EXPECT_TRUE(BoardMarked());
    // "10" has two digits and therefore no padding in the list, so the typed text equals the item
    // and Return picks it. The "7" below fails to match " 7" and stays plain typing.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.port().SpeedText(), "10");
    EXPECT_FALSE(BoardMarked());
    MarkBoard();
    TypeSpeed("7");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.port().SpeedText(), "7");
    EXPECT_TRUE(BoardMarked());
}

// However much is typed or pasted, the speed box keeps its longest text.
TEST_F(Dispatch, TheSpeedBoxTakesAtMostItsLongestText) {
    QLineEdit* edit = Element<QComboBox>("SpeedBox")->lineEdit();
    edit->selectAll();
    // Ten characters more than fit; the surplus must be dropped, not replace what is there.
    QTest::keyClicks(edit, QString(kLongestSpeedText + 10, QLatin1Char('1')));
    EXPECT_EQ(form.port().SpeedText(), std::string(kLongestSpeedText, '1'));
    edit->selectAll();
    // Inserts in one go, as a paste does. The selection is replaced first, which frees the full
    // length for the new text.
    edit->insert(QString(100000, QLatin1Char('2')));
    EXPECT_EQ(form.port().SpeedText(), std::string(kLongestSpeedText, '2'));
}

// A typed text that matches an item is still typing when the focus moves
// on, and the click that moved it does its own work.
TEST_F(Dispatch, LeavingTheSpeedBoxWithAListTextResetsNothingAndTheClickCounts) {
    // Only an active window moves the focus on a click, and only then does
    // the speed box's text finish editing.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit* edit = Element<QComboBox>("SpeedBox")->lineEdit();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    TypeSpeed("20");
    MarkBoard();
    Click("TableBox");
    EXPECT_FALSE(edit->hasFocus()) << "the click took the focus";
    // The mark shows that finishing the edit by losing the focus did not count as a pick, although
    // "20" is in the list.
    EXPECT_TRUE(BoardMarked());
    EXPECT_TRUE(Element<QAbstractButton>("TableBox")->isChecked());
    // The button must not stay pressed, which would mean the click was cut off halfway by the
    // focus change.
    EXPECT_FALSE(Element<QAbstractButton>("TableBox")->isDown());
    EXPECT_EQ(form.port().SpeedText(), "20");
}

TEST_F(Dispatch, ResetButtonResetsTheScene) {
    // Mark, clock and train are all disturbed first, so each check below fails if the reset leaves
    // that part out.
    MarkBoard();
    form.port().SetClockText(" 3");
    form.port().SetPictureLeft(Picture::EastTrain, 400);
    Click("ResetButton");
    EXPECT_FALSE(BoardMarked());
    EXPECT_TRUE(Element<QLineEdit>("ClockBox")->text().isEmpty());
    EXPECT_EQ(Painted("EastTrain").place.topLeft(), QPoint(-100, 136));
}

TEST_F(Dispatch, StartButtonRunsTheTrainAcrossTheWindow) {
    TypeSpeed("40");
    // The click returns when the run is over, so the final state can be read straight away. At x =
    // 1000 the train's left edge has just passed the window's 1000 columns.
    Click("StartButton");
    EXPECT_EQ(Painted("EastTrain").place.x(), 1000);
    EXPECT_EQ(Element<QLineEdit>("ClockBox")->text(), QStringLiteral(" 6"));
    // During a run the focus sits in the clock box; afterwards it must be back on the button.
    EXPECT_EQ(form.focusWidget(), form.element("StartButton"));
}

TEST_F(Dispatch, StopUnlocksTheStepsWhichMoveTheTrain) {
    TypeSpeed("40");
    // The button is locked after loading and no run is going on, so it is unlocked by hand; a
    // click on a disabled button would do nothing.
    form.port().SetEnabled(Control::StopButton, true);
    Click("StopButton");
    EXPECT_TRUE(form.lesson().state.stop_requested);
    ASSERT_TRUE(form.element("ForwardButton")->isEnabled());
    ASSERT_TRUE(form.element("BackButton")->isEnabled());
    Click("ForwardButton");
    // The picture is compared with the lesson's own position, so the two cannot drift apart
    // whatever the size of a step.
    EXPECT_EQ(Painted("EastTrain").place.x(), form.lesson().state.train_x);
    const QString after_forward = Element<QLineEdit>("ClockBox")->text();
    EXPECT_FALSE(after_forward.isEmpty());
    Click("BackButton");
    EXPECT_EQ(Painted("EastTrain").place.x(), form.lesson().state.train_x);
    EXPECT_NE(Element<QLineEdit>("ClockBox")->text(), after_forward);
}

}  // namespace
}  // namespace hirei
