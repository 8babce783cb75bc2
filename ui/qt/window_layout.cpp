/*
 * Builds the stage's widgets from fixed rectangles in unscaled layout pixels, handing each to the
 * stage, which places it. Small helpers create one kind of widget each and share the naming, font
 * and placing steps; BuildWindowLayout calls them, then replaces some accessible names, sets
 * initial values, and finally fixes stacking and tab order in two passes. The order of creation
 * therefore does not decide what lies on top. The returned struct holds plain pointers to widgets
 * that the stage owns as their parent, so they are valid only as long as the stage keeps them.
 */
#include "ui/qt/window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/clock_text.h"
#include "ui/qt/full_area_buttons.h"
#include "ui/qt/point_dot.h"
#include "ui/qt/scaled_picture.h"
#include "ui/qt/shape_rectangle.h"
#include "ui/qt/stage.h"
#include "ui/qt/window_font.h"

namespace hirei {
namespace {

// Em heights in pixels of the layout's point sizes at 96 dots per inch.
constexpr int k9pt = 12;
// Points times 96 / 72: 12 points give 16 pixels.
constexpr int k12pt = 16;
// 15.75 * 96 / 72 is exactly 21, and 20.25 gives 27 in the next line, so nothing is rounded.
constexpr int k15_75pt = 21;
constexpr int k20_25pt = 27;

// Returns the widget with its own type, so a caller can create, place and store it in one
// expression.
template <typename W>
W* Place(Stage& stage, W* widget, const char* name, QRect geometry, int fontPixels, bool bold) {
    widget->setObjectName(QString::fromLatin1(name));
    // Screen readers announce a control by its own text.
    if constexpr (requires { widget->text(); }) {
        // The text must already be set here, as later changes to it do not reach this name. A
        // combo box has no text() and skips this step; a new line edit gives an empty name, which
        // Describe replaces.
        widget->setAccessibleName(widget->text());
    }
    stage.SetFont(widget, WindowFont(fontPixels, bold));
    stage.Place(widget, geometry);
    return widget;
}

// Check boxes and option buttons show as button-face boxes on the panels.
void FillWithButtonFace(QWidget* widget) {
    widget->setBackgroundRole(QPalette::Button);
    // The background role only chooses the colour; without this fill the panel behind would show
    // through.
    widget->setAutoFillBackground(true);
}

QPushButton* PushButton(Stage& stage, const char* name, const char* text, QRect geometry) {
    auto* button = Place(stage, new QPushButton(QString::fromUtf8(text), &stage), name, geometry, k9pt, false);
    // With both flags off the button never acts as a dialog's default button for Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* CheckBox(Stage& stage, const char* name, const char* text, QRect geometry, int fontPixels) {
    auto* box = Place(stage, new FullAreaCheckBox(QString::fromUtf8(text), &stage), name, geometry, fontPixels, false);
    FillWithButtonFace(box);
    return box;
}

// Option buttons with the same parent exclude each other, so making both children of the stage is
// what links east and west without a button group.
QRadioButton* OptionButton(Stage& stage, const char* name, const char* text, QRect geometry) {
    auto* option = Place(stage, new FullAreaRadioButton(QString::fromUtf8(text), &stage), name, geometry, k9pt, false);
    FillWithButtonFace(option);
    return option;
}

// Labels never take the focus or a click and sit on a white box of their
// own, text at the top left.
QLabel* Label(Stage& stage, const char* name, const char* text, QRect geometry, int fontPixels, bool bold) {
    auto* label = Place(stage, new QLabel(QString::fromUtf8(text), &stage), name, geometry, fontPixels, bold);
    // A changed copy of the palette is set back on the label; the other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    label->setPalette(palette);
    // Needed for the white Window colour to be painted at all.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    // Clicks on the label go through to the stage beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Runs after Place, whose accessible name it overwrites for widgets that have a text.
void Describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(QString::fromUtf8(name));
    widget->setAccessibleDescription(QString::fromUtf8(description));
}

// Pictures show at their natural size, never stretched.
QLabel* PictureLabel(Stage& stage, const char* name, const char* resource, QPoint place) {
    auto* picture = new ScaledPicture(QString::fromLatin1(resource), &stage);
    picture->setObjectName(QString::fromLatin1(name));
    // Only the corner comes from the layout; the size is the picture's own, so a new image file
    // changes the area covered.
    stage.Place(picture, QRect(place, picture->naturalSize()));
    return picture;
}

// Takes no font and no text, so it goes to the stage directly instead of through Place.
QWidget* Shape(Stage& stage, const char* name, QRect geometry, QColor fill, QColor border) {
    auto* shape = new ShapeRectangle(&stage, fill, border);
    shape->setObjectName(QString::fromLatin1(name));
    stage.Place(shape, geometry);
    return shape;
}

}  // namespace

// Maps the lesson's control values to widgets. A new Control value needs a case here, or callers
// get null for it.
QWidget* WindowControls::control(Control c) const {
    switch (c) {
        case Control::ResetButton: return reset_button;
        case Control::StartButton: return start_button;
        case Control::StopButton: return stop_button;
        case Control::ForwardButton: return forward_button;
        case Control::BackButton: return back_button;
        case Control::ExitButton: return exit_button;
        case Control::EastOption: return east_option;
        case Control::WestOption: return west_option;
        case Control::NumberLineBox: return number_line_box;
        case Control::TableBox: return table_box;
        case Control::ValuesBox: return values_box;
        case Control::SpeedBox: return speed_box;
        case Control::ClockBox: return clock_box;
        case Control::GraphBox: return graph_box;
    }
    return nullptr;
}

// Every value other than EastTrain gives the west train.
QLabel* WindowControls::picture(Picture p) const { return p == Picture::EastTrain ? east_train : west_train; }

WindowControls BuildWindowLayout(Stage& stage) {
    WindowControls w;

    // The board is drawn on the stage itself; this empty, see-through area
    // only gives it a name for screen readers.
    auto* board = new QWidget(&stage);
    board->setObjectName(QStringLiteral("Board"));
    stage.Place(board, {0, 209, 1000, 193});
    // The board covers rows 209 to 401 across the stage, and mouse events there must still reach
    // the stage.
    board->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Decorations, bottom of the stack first.
    QWidget* sky = PictureLabel(stage, "Sky", ":/assets/sky", {0, 0});
    QWidget* town = PictureLabel(stage, "Town", ":/assets/town", {592, 8});
    // The trains share the top row 136, and both are raised before the track, which therefore
    // covers them where they meet.
    w.east_train = PictureLabel(stage, "EastTrain", ":/assets/train_east", {616, 136});
    w.west_train = PictureLabel(stage, "WestTrain", ":/assets/train_west", {768, 136});
    // The 3-pixel track centred on row 192.
    QWidget* track = Shape(stage, "Track", {0, 191, 1000, 3}, QColor(128, 0, 0), QColor(128, 0, 0));
    QWidget* east_end_label = Label(stage, "EastEndLabel", "東", {976, 104, 27, 27}, k20_25pt, false);
    QWidget* west_end_label = Label(stage, "WestEndLabel", "西", {0, 104, 27, 27}, k20_25pt, false);
    QWidget* point_a_label = Label(stage, "PointALabel", "Ａ", {490, 104, 19, 27}, k20_25pt, false);
    auto* point_a_dot = new PointDot(&stage);
    point_a_dot->setObjectName(QStringLiteral("PointADot"));
    // The dot spans rows 188 to 197 and so covers the track's rows 191 to 193 at point A; it is
    // raised after the track to stay visible.
    stage.Place(point_a_dot, {490, 188, 17, 10});
    QWidget* clock_caption = Label(stage, "ClockCaption", "地点Ａを通過してから", {432, 8, 154, 16}, k12pt, true);
    QWidget* minutes_caption = Label(stage, "MinutesCaption", "分後", {544, 48, 34, 16}, k12pt, true);
    QWidget* speed_caption = Label(stage, "SpeedCaption", "分速", {176, 80, 52, 21}, k15_75pt, true);
    QWidget* km_caption = Label(stage, "KmCaption", "ｋｍ", {280, 83, 27, 16}, k12pt, true);
    w.direction_label = Label(stage, "DirectionLabel", "東へ", {120, 80, 44, 21}, k15_75pt, true);
    // The panels are backgrounds for groups of controls: this one spans x 16 to 128 and holds the
    // reset button and the two options. They are siblings of those controls, not parents, so
    // control positions are stage coordinates.
    QWidget* reset_panel = Shape(stage, "ResetPanel", {16, 416, 113, 81}, QColor(192, 192, 0), QColor(128, 128, 0));
    QWidget* run_panel = Shape(stage, "RunPanel", {136, 416, 505, 81}, QColor(0, 128, 128), QColor(0, 128, 0));
    QWidget* board_panel = Shape(stage, "BoardPanel", {248, 424, 377, 65}, QColor(0, 0, 128), QColor(0, 192, 192));
    QWidget* exit_panel = Shape(stage, "ExitPanel", {904, 416, 81, 81}, QColor(128, 64, 64), QColor(192, 0, 0));
    QWidget* graph_panel = Shape(stage, "GraphPanel", {648, 416, 249, 81}, QColor(0, 128, 0), QColor(0, 192, 0));

    // Controls that take input, in tab order.
    w.reset_button = PushButton(stage, "ResetButton", "初期設定", {32, 424, 81, 33});
    w.start_button = PushButton(stage, "StartButton", "スタート", {152, 432, 81, 49});
    w.east_option = OptionButton(stage, "EastOption", "東へ", {24, 464, 49, 25});
    // East covers x 24 to 72 and west starts at 72, so the boxes share one column; west is raised
    // later and shows there.
    w.west_option = OptionButton(stage, "WestOption", "西へ", {72, 464, 49, 25});
    w.number_line_box = CheckBox(stage, "NumberLineBox", "数直線", {264, 432, 81, 25}, k12pt);
    w.table_box = CheckBox(stage, "TableBox", "表", {264, 456, 129, 25}, k12pt);
    // Starts empty; its width of 41 pixels has to hold the clock's figures.
    w.clock_box = Place(stage, new QLineEdit(&stage), "ClockBox", {488, 32, 41, 36}, kClockTextPixels, false);
    w.clock_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.stop_button = PushButton(stage, "StopButton", "ストップ", {408, 448, 57, 33});
    w.forward_button = PushButton(stage, "ForwardButton", "進む", {560, 448, 49, 33});
    w.back_button = PushButton(stage, "BackButton", "戻る", {504, 448, 49, 33});
    w.speed_box = Place(stage, new QComboBox(&stage), "SpeedBox", {224, 80, 49, 24}, k12pt, false);
    w.speed_box->setEditable(true);
    // Typed speeds never join the list, and nothing completes what is typed.
    w.speed_box->setInsertPolicy(QComboBox::NoInsert);
    w.speed_box->setCompleter(nullptr);
    // One-digit speeds carry a leading blank. It is part of the item's text, so an exact search
    // for a typed digit without the blank does not find it.
    w.speed_box->addItems({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                           QStringLiteral(" 5"), QStringLiteral("10"), QStringLiteral("20")});
    // Indexes count from 0, so 1 selects " 2" as the initial speed.
    w.speed_box->setCurrentIndex(1);
    w.exit_button = PushButton(stage, "ExitButton", "終了", {912, 432, 65, 49});
    // Begins at x 344, the last column of the number line box (264 to 344), and is raised after
    // it.
    w.values_box = CheckBox(stage, "ValuesBox", "数値", {344, 432, 49, 25}, k9pt);
    w.graph_box = CheckBox(stage, "GraphBox", "グラフ", {732, 444, 81, 25}, k12pt);

    // Pictures, shapes and the dot have no name for screen readers until here; the clock and speed
    // boxes get one that does not depend on their contents.
    Describe(sky, "空", "太陽と雲のある空の絵");
    Describe(town, "町", "建物と木が並ぶ町の絵");
    Describe(w.east_train, "東へ走る電車", "右向きの電車。前照灯が右側にある");
    Describe(w.west_train, "西へ走る電車", "左向きの電車。前照灯が左側にある");
    Describe(point_a_dot, "地点Ａ", "線路の上の地点Ａを示す黒い点");
    Describe(track, "線路", "東西にのびる線路");
    Describe(w.clock_box, "地点Ａを通過してからの時間（分）", "電車の先頭が地点Ａを通過してから何分後かを表示する");
    Describe(w.speed_box, "分速（km）", "電車の速さ。一覧から選ぶか数を入力する");
    Describe(board, "数直線と表", "1分ごとに数直線の目もりと道のり、表の x と y がかかれる");

    // Agrees with the direction label's initial text; west stays unchecked through the exclusion
    // between the two.
    w.east_option->setChecked(true);

    // Each raise puts the widget above all its siblings, so the list reads from bottom to top.
    // Moving an entry changes what covers what.
    for (QWidget* element : {board,
                             sky,
                             town,
                             static_cast<QWidget*>(w.east_train),
                             static_cast<QWidget*>(w.west_train),
                             track,
                             east_end_label,
                             west_end_label,
                             point_a_label,
                             static_cast<QWidget*>(point_a_dot),
                             clock_caption,
                             minutes_caption,
                             speed_caption,
                             km_caption,
                             static_cast<QWidget*>(w.direction_label),
                             reset_panel,
                             run_panel,
                             board_panel,
                             exit_panel,
                             graph_panel}) {
        element->raise();
    }

    // One list serves both stacking and tab order; a control left out could end up beneath its
    // panel.
    const QList<QWidget*> tabOrder = {
        w.reset_button, w.start_button,   w.east_option, w.west_option, w.number_line_box, w.table_box,  w.clock_box,
        w.stop_button,  w.forward_button, w.back_button, w.speed_box,   w.exit_button,     w.values_box, w.graph_box};
    for (QWidget* control : tabOrder) {
        // Comes after the decorations' pass, so every control lies above the panels.
        control->raise();
    }
    // Links neighbours pairwise from the front: 14 controls make 13 links, and each link builds on
    // the one before.
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return w;
}

}  // namespace hirei
