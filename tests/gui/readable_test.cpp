#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/graph_plane.h"
#include "tests/gui/window_fixture.h"

namespace hirei {
namespace {

// What is read from the back of a class and touched: the graph's labels
// beside its dots, lines and curves, greyed controls, the focus ring, the
// speed box's whole text and Ｂ over the town's picture.
class ReadableWindow : public OpenedWindow {
protected:
    QImage Pane() { return form.grab(form.graph().geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Of(const char* name) {
        return form.grab(form.element(QString::fromUtf8(name))->geometry())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

// The plane's grid in the pane's pixels, as the lessons' graphs use it:
// origin (196, 280), 28 pixels a step; the axes 2 pixels wide, their arrows
// at the right and top ends.
constexpr double kOriginX = 196;
constexpr double kOriginY = 280;
constexpr double kCell = 28;

// The pane's pixels that a graph covers, widened by a pixel of margin.
class Covered {
public:
    Covered() : mask_(400, 509, QImage::Format_Grayscale8) { mask_.fill(0); }

    void Disc(double x, double y, double radius) {
        for (int py = static_cast<int>(y - radius) - 1; py <= y + radius + 1; ++py) {
            for (int px = static_cast<int>(x - radius) - 1; px <= x + radius + 1; ++px) {
                if (mask_.rect().contains(px, py) && std::hypot(px - x, py - y) <= radius) mask_.setPixel(px, py, 255);
            }
        }
    }
    // A point of the plane, minutes or speed across and km or minutes up.
    void At(double x, double y, double step, double radius) {
        const double px = kOriginX + x * kCell;
        const double py = kOriginY - y / step * kCell;
        // Only what lies on the plane is drawn.
        if (std::fabs(x) <= 6 + 1e-9 && std::fabs(y / step) <= 6 + 1e-9) Disc(px, py, radius);
    }
    bool Holds(int x, int y) const { return mask_.pixelColor(x, y).value() != 0; }

private:
    QImage mask_;
};

// Dark pixels of the pane that belong to no axis: the texts.
bool TextPixel(const QImage& pane, int x, int y) {
    if (qGray(pane.pixel(x, y)) >= 128) return false;
    const bool x_axis = std::abs(y - kOriginY) <= 2 || (x >= 372 && std::abs(y - kOriginY) <= 6);
    const bool y_axis = std::abs(x - kOriginX) <= 2 || (y <= 104 && y >= 90 && std::abs(x - kOriginX) <= 6);
    return !x_axis && !y_axis;
}

struct GraphCase {
    const char* name;
    // y = k x (比例) or y = d / x (反比例), and the plane's y step.
    double k_or_d;
    double step;
    bool inverse;
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

// The runs of the lists: 比例 at each list speed east (y = a x) and west
// (y = -a x); 反比例 at each list distance, its y step the smallest of 1, 2,
// 5 x 10^n whose six steps reach |d|.
const GraphCase kGraphs[] = {
    {"East1", 1, 1, false},
    {"East2", 2, 2, false},
    {"East3", 3, 5, false},
    {"East4", 4, 5, false},
    {"East5", 5, 5, false},
    {"East10", 10, 10, false},
    {"East20", 20, 20, false},
    {"West1", -1, 1, false},
    {"West2", -2, 2, false},
    {"West3", -3, 5, false},
    {"West4", -4, 5, false},
    {"West5", -5, 5, false},
    {"West10", -10, 10, false},
    {"West20", -20, 20, false},
    {"Distance6", 6, 1, true},
    {"Distance12", 12, 2, true},
    {"Distance18", 18, 5, true},
    {"Distance24", 24, 5, true},
    {"DistanceMinus6", -6, 1, true},
    {"DistanceMinus12", -12, 2, true},
    {"DistanceMinus18", -18, 5, true},
    {"DistanceMinus24", -24, 5, true},
};

class GraphLabels : public ReadableWindow, public testing::WithParamInterface<GraphCase> {};

// The plane of each graph the lessons draw, on the window's pane: not one
// pixel of its values, its O or its axes' names lies on what the graph
// covers, worked out here from y = kx or y = d/x: the trace of points
// three pixels across along the line from minute -6 to 6, the dots seven
// across at whole minutes and at the speeds 1 to 6 either way, the curve
// two pixels wide.
TEST_P(GraphLabels, NoneLiesOnADotALineOrTheCurve) {
    const GraphCase& c = GetParam();
    form.port().ShowGraph(true);
    DrawPlane(form.port(), c.step, c.inverse ? kInverseAxes : kProportionAxes, DiagonalOf(c.k_or_d));
    const QImage pane = Pane();
    ASSERT_EQ(pane.size(), QSize(400, 509));
    Covered covered;
    const double dot = 7 / 2.0 + 1;
    if (c.inverse) {
        for (int i = 0; i <= 40000; ++i) {
            const double x = 0.1 * std::pow(60.0, i / 40000.0);
            covered.At(x, c.k_or_d / x, c.step, 1 + 1);
            covered.At(-x, -c.k_or_d / x, c.step, 1 + 1);
        }
        for (int x = 1; x <= 6; ++x) {
            covered.At(x, c.k_or_d / x, c.step, dot);
            covered.At(-x, -c.k_or_d / x, c.step, dot);
        }
    } else {
        for (int i = -6000; i <= 6000; ++i) covered.At(i / 1000.0, c.k_or_d * i / 1000.0, c.step, 1.5 + 1);
        for (int x = -6; x <= 6; ++x) covered.At(x, c.k_or_d * x, c.step, dot);
    }
    int texts = 0;
    std::vector<std::string> over;
    for (int y = 0; y < pane.height(); ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            if (!TextPixel(pane, x, y)) continue;
            ++texts;
            if (covered.Holds(x, y) && over.size() < 5) over.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    EXPECT_GT(texts, 2000) << "the plane's texts are drawn";
    EXPECT_EQ(over, std::vector<std::string>{}) << "text pixels on the graph";
}

INSTANTIATE_TEST_SUITE_P(Window, GraphLabels, testing::ValuesIn(kGraphs),
                         [](const testing::TestParamInfo<GraphCase>& info) { return std::string(info.param.name); });

// The darkest pixel of a control's caption: black while it can act, grey
// once disabled. Option buttons and boxes are measured right of their mark.
int DarkestCaption(const QImage& control, int from_x) {
    int darkest = 255;
    for (int y = 2; y < control.height() - 2; ++y) {
        for (int x = from_x; x < control.width() - 2; ++x) darkest = std::min(darkest, qGray(control.pixel(x, y)));
    }
    return darkest;
}

struct GreyCase {
    const char* name;
    Control control;
    // Where the caption starts: right of an option's or a box's mark.
    int caption_left;
};

// As the lesson disables them for a run: the lessons' options among them.
const GreyCase kGreyed[] = {
    {"ProportionOption", Control::ProportionOption, 20},
    {"InverseOption", Control::InverseOption, 20},
    {"CurveBox", Control::CurveBox, 20},
    {"GraphBox", Control::GraphBox, 20},
    {"TableBox", Control::TableBox, 20},
    {"EastOption", Control::EastOption, 20},
    {"ResetButton", Control::ResetButton, 2},
    {"StartButton", Control::StartButton, 2},
    {"DistanceBox", Control::DistanceBox, 2},
};

TEST_F(ReadableWindow, ControlsThatCannotActAreGreyed) {
    Click("InverseOption");
    for (const GreyCase& c : kGreyed) {
        SCOPED_TRACE(c.name);
        const Control control = c.control;
        const char* name = c.name;
        const int from_x = c.caption_left;
        EXPECT_LT(DarkestCaption(Of(name), from_x), 60) << "black while it can act";
        form.port().SetEnabled(control, false);
        EXPECT_GT(DarkestCaption(Of(name), from_x), 140) << "grey once disabled";
        form.port().SetEnabled(control, true);
    }
}

// The ring of the highlight colour along a control's edge, two pixels wide.
int RingPixels(const QImage& control) {
    const QColor ring = QApplication::palette().color(QPalette::Highlight);
    int on = 0;
    for (int x = 0; x < control.width(); ++x) {
        for (int y : {0, 1, control.height() - 2, control.height() - 1}) on += control.pixelColor(x, y) == ring;
    }
    for (int y = 2; y < control.height() - 2; ++y) {
        for (int x : {0, 1, control.width() - 2, control.width() - 1}) on += control.pixelColor(x, y) == ring;
    }
    return on;
}

TEST_F(ReadableWindow, TabShowsAClearRingOnTheFocusedControlOfEveryKind) {
    Click("InverseOption");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Element<QComboBox>("SpeedBox")->setFocus(Qt::OtherFocusReason);
    // Tab from the speed box through the stage, to the distance list, the
    // clock and so on: every control the keys reach shows the ring.
    std::vector<std::string> ringed;
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QWidget* control = focus->parentWidget() == &form.stage() ? focus : focus->parentWidget();
        // As the control paints itself: the 1-pixel overlaps of the layout
        // (数直線 under 数値 and 表) hide a column or a row of it on the stage.
        const QImage shown = control->grab().toImage();
        const int perimeter = 2 * 2 * (shown.width() + shown.height()) - 16;
        if (RingPixels(shown) >= perimeter * 9 / 10) ringed.push_back(control->objectName().toStdString());
    }
    EXPECT_EQ(ringed, (std::vector<std::string>{"DistanceBox", "ShareButton", "ClockBox", "ResetButton", "EastOption",
                                                "StartButton", "NumberLineBox", "TableBox", "ValuesBox", "HideBox",
                                                "InverseOption", "GraphBox", "CurveBox", "ExitButton", "SpeedBox"}));
    // A click's focus shows none.
    Click("GraphBox");
    Click("GraphBox");
    form.setAttribute(Qt::WA_KeyboardFocusChange, false);
    form.element("GraphBox")->update();
    EXPECT_EQ(RingPixels(form.element("GraphBox")->grab().toImage()), 0);
}

// Dark pixels inside a line edit's frame.
int Ink(const QImage& image) {
    int ink = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) ink += qGray(image.pixel(x, y)) < 160;
    }
    return ink;
}

TEST_F(ReadableWindow, TheSpeedBoxShowsEveryListItemAndSixTypedCharactersWhole) {
    auto* combo = Element<QComboBox>("SpeedBox");
    QLineEdit* edit = combo->lineEdit();
    const auto whole = [&](const QString& text) {
        QLineEdit wide;
        wide.setFont(edit->font());
        wide.setFrame(false);
        wide.resize(400, edit->height());
        wide.setText(text);
        return Ink(wide.grab().toImage());
    };
    std::vector<QString> texts;
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
    for (const char* typed : {"100000", "-0.125", "1.5e-2", "-24000", "888888"}) texts.push_back(typed);
    for (const QString& text : texts) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // The caret stands after the text, as typing leaves it.
        EXPECT_EQ(edit->text(), text);
        const QImage shown = form.grab(QRect(edit->mapTo(&form, QPoint(0, 0)), edit->size())).toImage();
        EXPECT_EQ(Ink(shown), whole(text)) << text.toStdString() << " is cut";
    }
}

TEST_F(ReadableWindow, PointBStandsOnTheTownPictureWithoutABox) {
    Click("InverseOption");
    const QRect b = Painted("PointBLabel").screen;
    const QImage shown = Grab(b);
    int black = 0;
    int picture = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            black += c.value() < 40;
            // The picture's sky, frame and buildings, where a box was white.
            picture += c.value() >= 40 && c != kWhite && c.saturation() > 40;
        }
    }
    EXPECT_GT(black, 30) << "the letter";
    EXPECT_GT(picture, 20) << "the picture round it";
}

}  // namespace
}  // namespace hirei
