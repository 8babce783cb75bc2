/*
 * Builds the window's children from fixed pixel rectangles and hands back pointers to those the
 * program uses later. Small helpers create each kind of widget with its name, font and colours.
 * BuildForm1Layout then adds descriptions, sets the first choices, and fixes the stacking and tab
 * order. The form is the parent of each widget and so owns it; Form1Widgets holds plain pointers
 * that are valid only while the form lives.
 */
#include "app/window/form1_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "app/window/full_area_buttons.h"
#include "app/window/point_dot.h"
#include "app/window/shape_rectangle.h"
#include "app/window/window_font.h"

namespace hirei {
namespace {

// Em heights in pixels of the layout's point sizes at 96 dots per inch.
constexpr int k9pt = 12;
constexpr int k12pt = 16;
constexpr int k15_75pt = 21;
constexpr int k20_25pt = 27;

// Gives a new widget what the controls and labels share, and returns it with its own type, so a
// call can wrap the new expression and still assign to a typed pointer.
template <typename W>
W* Place(W* widget, const char* name, QRect geometry, int fontPixels, bool bold) {
    widget->setObjectName(QString::fromLatin1(name));
    // Screen readers announce a control by its own text.
    if constexpr (requires { widget->text(); }) {
        // Compiled only for types with a text() method. A combo box has none, and a new line
        // edit's text is empty, so those two get their names from Describe.
        widget->setAccessibleName(widget->text());
    }
    widget->setGeometry(geometry);
    widget->setFont(WindowFont(fontPixels, bold));
    return widget;
}

// Check boxes and option buttons show as button-face boxes on the panels.
void FillWithButtonFace(QWidget* widget) {
    widget->setBackgroundRole(QPalette::Button);
    widget->setAutoFillBackground(true);
}

QPushButton* PushButton(QWidget& form, const char* name, const char* text, QRect geometry) {
    auto* button = Place(new QPushButton(QString::fromUtf8(text), &form), name, geometry, k9pt, false);
    // Keeps Enter from pressing a button as a dialog's default would.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* CheckBox(QWidget& form, const char* name, const char* text, QRect geometry, int fontPixels) {
    auto* box = Place(new FullAreaCheckBox(QString::fromUtf8(text), &form), name, geometry, fontPixels, false);
    FillWithButtonFace(box);
    return box;
}

QRadioButton* OptionButton(QWidget& form, const char* name, const char* text, QRect geometry) {
    auto* option = Place(new FullAreaRadioButton(QString::fromUtf8(text), &form), name, geometry, k9pt, false);
    FillWithButtonFace(option);
    return option;
}

// Labels never take the focus or a click and sit on a white box of their
// own, text at the top left.
QLabel* Label(QWidget& form, const char* name, const char* text, QRect geometry, int fontPixels, bool bold) {
    auto* label = Place(new QLabel(QString::fromUtf8(text), &form), name, geometry, fontPixels, bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // Label text takes the button text colour, the same role that Print uses for text on the
    // drawing.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    // The default indent is negative and lets Qt pick one; zero starts the text right at the
    // label's edge.
    label->setIndent(0);
    // The mouse passes through to whatever lies beneath the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Replaces the accessible name that Place took from the widget's text, so it has to be called
// after Place.
void Describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(QString::fromUtf8(name));
    widget->setAccessibleDescription(QString::fromUtf8(description));
}

// Pictures show at their natural size, never stretched.
QLabel* PictureLabel(QWidget& form, const char* name, const char* resource, QPoint place) {
    // A resource that fails to load gives a null pixmap of size 0 by 0, and the label then takes
    // up no room.
    const QPixmap pixmap(QString::fromLatin1(resource));
    auto* picture = new QLabel(&form);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setMargin(0);
    picture->setGeometry(QRect(place, pixmap.size()));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

QWidget* Shape(QWidget& form, const char* name, QRect geometry, QColor fill, QColor border) {
    auto* shape = new ShapeRectangle(&form, fill, border);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(geometry);
    return shape;
}

}  // namespace

// Layout names count from 1 and the command array from 0, so Command3 is command[2]. A new Control
// value needs a case here, or callers that use the result directly get a null pointer.
QWidget* Form1Widgets::control(Control c) const {
    switch (c) {
    case Control::Command1: return command[0];
    case Control::Command2: return command[1];
    case Control::Command3: return command[2];
    case Control::Command4: return command[3];
    case Control::Command5: return command[4];
    case Control::Command6: return command[5];
    case Control::Option1_0: return option1[0];
    case Control::Option1_1: return option1[1];
    case Control::Check1_0: return check1[0];
    case Control::Check1_1: return check1[1];
    case Control::Check2: return check2;
    case Control::Combo1: return combo1;
    case Control::Text1: return text1;
    }
    return nullptr;
}

QLabel* Form1Widgets::picture(Picture p) const {
    // Any value other than Image3 yields image4, so a third picture would need a real switch.
    return p == Picture::Image3 ? image3 : image4;
}

Form1Widgets BuildForm1Layout(QWidget& form) {
    Form1Widgets w;

    // The board is drawn on the form itself; this empty, see-through area
    // only gives it a name for screen readers.
    auto* board = new QWidget(&form);
    board->setObjectName(QStringLiteral("Board"));
    // Covers rows 209 to 401, between the track above and the panels that start at row 416.
    board->setGeometry(0, 209, 1000, 193);
    board->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Decorations, bottom of the stack first.
    QWidget* image1 = PictureLabel(form, "Image1", ":/assets/sky.jpg", {0, 0});
    QWidget* image2 = PictureLabel(form, "Image2", ":/assets/town.jpg", {592, 8});
    w.image3 = PictureLabel(form, "Image3", ":/assets/train_east.jpg", {616, 136});
    w.image4 = PictureLabel(form, "Image4", ":/assets/train_west.jpg", {768, 136});
    // The 3-pixel track centred on row 192.
    QWidget* line1 = Shape(form, "Line1", {0, 191, 1000, 3}, QColor(128, 0, 0), QColor(128, 0, 0));
    QWidget* label1East = Label(form, "Label1(0)", "東", {976, 104, 27, 27}, k20_25pt, false);
    QWidget* label1West = Label(form, "Label1(1)", "西", {0, 104, 27, 27}, k20_25pt, false);
    QWidget* label1A = Label(form, "Label1(2)", "Ａ", {490, 104, 19, 27}, k20_25pt, false);
    // 17 by 10 pixels from (490, 188): rows 188 to 197 take in the track's rows 191 to 193.
    auto* shape1 = new PointDot(&form);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(490, 188, 17, 10);
    QWidget* label2 = Label(form, "Label2", "地点Ａを通過してから", {432, 8, 154, 16}, k12pt, true);
    QWidget* label3 = Label(form, "Label3", "分後", {544, 48, 34, 16}, k12pt, true);
    QWidget* label4 = Label(form, "Label4", "分速", {176, 80, 52, 21}, k15_75pt, true);
    QWidget* label5 = Label(form, "Label5", "ｋｍ", {280, 83, 27, 16}, k12pt, true);
    w.label6 = Label(form, "Label6", "東へ", {120, 80, 44, 21}, k15_75pt, true);
    // Coloured panels behind the controls. Shape4 lies inside Shape3, 8 pixels in from its top and
    // bottom edges, so it must stay later in the stacking list or Shape3 would hide it.
    QWidget* shape2 = Shape(form, "Shape2", {16, 416, 113, 81}, QColor(192, 192, 0), QColor(128, 128, 0));
    QWidget* shape3 = Shape(form, "Shape3", {136, 416, 505, 81}, QColor(0, 128, 128), QColor(0, 128, 0));
    QWidget* shape4 = Shape(form, "Shape4", {248, 424, 377, 65}, QColor(0, 0, 128), QColor(0, 192, 192));
    QWidget* shape5 = Shape(form, "Shape5", {904, 416, 81, 81}, QColor(128, 64, 64), QColor(192, 0, 0));

    // Controls that take input, in tab order.
    w.command[0] = PushButton(form, "Command1", "初期設定", {32, 424, 81, 33});
    w.command[1] = PushButton(form, "Command2", "スタート", {152, 432, 81, 49});
    // Radio buttons under one parent exclude each other by Qt's default, so choosing one direction
    // clears the other without code here.
    w.option1[0] = OptionButton(form, "Option1(0)", "東へ", {24, 464, 49, 25});
    w.option1[1] = OptionButton(form, "Option1(1)", "西へ", {72, 464, 49, 25});
    w.check1[0] = CheckBox(form, "Check1(0)", "数直線", {264, 432, 81, 25}, k12pt);
    w.check1[1] = CheckBox(form, "Check1(1)", "表", {264, 456, 129, 25}, k12pt);
    w.text1 = Place(new QLineEdit(&form), "Text1", {488, 32, 41, 36}, k20_25pt, false);
    w.text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.command[2] = PushButton(form, "Command3", "ストップ", {408, 448, 57, 33});
    w.command[3] = PushButton(form, "Command4", "進む", {560, 448, 49, 33});
    w.command[4] = PushButton(form, "Command5", "戻る", {504, 448, 49, 33});
    w.combo1 = Place(new QComboBox(&form), "Combo1", {224, 80, 49, 24}, k12pt, false);
    // Making the box editable creates its line edit, together with a completer. The completer can
    // therefore only be cleared after this call, and the line edit that ConnectHandlers listens to
    // exists from here on.
    w.combo1->setEditable(true);
    // Typed speeds never join the list, and nothing completes what is typed.
    w.combo1->setInsertPolicy(QComboBox::NoInsert);
    w.combo1->setCompleter(nullptr);
    // One-digit speeds carry a leading space, which is part of the item's text: an exact search
    // for "2" does not find " 2".
    w.combo1->addItems({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                        QStringLiteral(" 5"), QStringLiteral("10"), QStringLiteral("20")});
    // Index 1 is the second item, " 2".
    w.combo1->setCurrentIndex(1);
    w.command[5] = PushButton(form, "Command6", "終了", {912, 432, 65, 49});
    w.check2 = CheckBox(form, "Check2", "数値", {344, 432, 49, 25}, k9pt);

    Describe(image1, "空", "太陽と雲のある空の絵");
    Describe(image2, "町", "建物と木が並ぶ町の絵");
    Describe(w.image3, "東へ走る電車", "右向きの電車。前照灯が右側にある");
    Describe(w.image4, "西へ走る電車", "左向きの電車。前照灯が左側にある");
    Describe(shape1, "地点Ａ", "線路の上の地点Ａを示す黒い点");
    Describe(line1, "線路", "東西にのびる線路");
    Describe(w.text1, "地点Ａを通過してからの時間（分）", "電車の先頭が地点Ａを通過してから何分後かを表示する");
    Describe(w.combo1, "分速（km）", "電車の速さ。一覧から選ぶか数を入力する");
    Describe(board, "数直線と表", "1分ごとに数直線の目もりと道のり、表の x と y がかかれる");

    // East is the first choice and agrees with the text given to Label6 above; change both
    // together. No handler is connected yet, so this starts no reset.
    w.option1[0]->setChecked(true);

    // Each raise puts a widget above all its siblings, so the list runs from bottom to top: the
    // board area lowest, then the pictures, the track, the labels and the panels. The casts give
    // the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* element : {board, image1, image2, static_cast<QWidget*>(w.image3), static_cast<QWidget*>(w.image4),
                             line1, label1East, label1West, label1A, static_cast<QWidget*>(shape1), label2, label3,
                             label4, label5, static_cast<QWidget*>(w.label6), shape2, shape3, shape4, shape5}) {
        element->raise();
    }

    const QList<QWidget*> tabOrder = {w.command[0], w.command[1], w.option1[0], w.option1[1], w.check1[0],
                                      w.check1[1],  w.text1,      w.command[2], w.command[3], w.command[4],
                                      w.combo1,     w.command[5], w.check2};
    // Raised after the decorations, so that no panel covers a control or takes its clicks.
    for (QWidget* control : tabOrder) {
        control->raise();
    }
    // Each call places one control right after the one before it, so the pairs must run from front
    // to back. The 13 controls make 12 pairs: Command1 to Command2 first, Command6 to Check2 last.
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return w;
}

}  // namespace hirei
