#include "ui/qt/window/window_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "layout/layout.h"
#include "ui/qt/elements/full_area_buttons.h"
#include "ui/qt/elements/point_dot.h"
#include "ui/qt/elements/scaled_picture.h"
#include "ui/qt/elements/shape_rectangle.h"
#include "ui/qt/elements/window_font.h"
#include "ui/qt/stage/stage.h"

namespace hirei {
namespace {

QRect ToQRect(const StageRect& r) { return {r.left, r.top, r.width, r.height}; }

QColor ToQColor(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QString Text(const char* utf8) { return QString::fromUtf8(utf8 == nullptr ? "" : utf8); }

// A widget on the stage named at once, before anything can ask for its
// accessible interface, which is made for the name it has then.
template <typename W, typename... Args>
W* New(Stage& stage, const Element& e, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)..., &stage);
    widget->setObjectName(QString::fromLatin1(e.name));
    return widget;
}

// Check boxes and option buttons show as button-face boxes on the panels.
void FillWithButtonFace(QWidget* widget) {
    widget->setBackgroundRole(QPalette::Button);
    widget->setAutoFillBackground(true);
}

QPushButton* PushButton(Stage& stage, const Element& e) {
    auto* button = New<QPushButton>(stage, e, Text(e.text));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

template <typename Box>
Box* ButtonFaceBox(Stage& stage, const Element& e) {
    auto* box = New<Box>(stage, e, Text(e.text));
    box->setChecked(e.checked);
    FillWithButtonFace(box);
    return box;
}

QLineEdit* ClockBox(Stage& stage, const Element& e) {
    auto* box = New<QLineEdit>(stage, e);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QComboBox* SpeedBox(Stage& stage, const Element& e) {
    auto* box = New<QComboBox>(stage, e);
    box->setEditable(true);
    // Typed speeds never join the list, and nothing completes what is typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->lineEdit()->setMaxLength(kLongestSpeedText);
    for (const char* item : SpeedItems()) box->addItem(Text(item));
    box->setCurrentIndex(kInitialSpeedItem);
    return box;
}

// Labels never take the focus or a click and sit on a white box of their
// own, text at the top left.
QLabel* Label(Stage& stage, const Element& e) {
    auto* label = New<QLabel>(stage, e, Text(e.text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The board is drawn on the stage itself; its area is empty and see-through.
QWidget* Area(Stage& stage, const Element& e) {
    auto* area = New<QWidget>(stage, e);
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    return area;
}

// A widget made for an element, and the same widget as zoomable when it
// draws itself.
struct Made {
    QWidget* widget;
    Zoomable* zoomable = nullptr;
};

template <typename W>
Made Zooming(W* widget) {
    return {widget, widget};
}

Made Create(Stage& stage, const Element& e) {
    switch (e.kind) {
        case ElementKind::PushButton: return {PushButton(stage, e)};
        case ElementKind::OptionButton: return {ButtonFaceBox<FullAreaRadioButton>(stage, e)};
        case ElementKind::CheckBox: return {ButtonFaceBox<FullAreaCheckBox>(stage, e)};
        case ElementKind::ClockBox: return {ClockBox(stage, e)};
        case ElementKind::SpeedBox: return {SpeedBox(stage, e)};
        case ElementKind::Label: return {Label(stage, e)};
        // Pictures show at their natural size, never stretched.
        case ElementKind::Picture: return Zooming(New<ScaledPicture>(stage, e, std::string(e.picture)));
        case ElementKind::Shape: return Zooming(New<ShapeRectangle>(stage, e, ToQColor(e.fill), ToQColor(e.border)));
        case ElementKind::Dot: {
            const StageRect circle = DotCircle(e);
            return Zooming(New<PointDot>(stage, e, circle.left - e.place.left, circle.width));
        }
        case ElementKind::Area: return {Area(stage, e)};
    }
    return {nullptr};
}

}  // namespace

StageControls BuildWindowLayout(Stage& stage) {
    StageControls controls;
    QWidget* previous_control = nullptr;
    for (const Element& e : StageElements()) {
        const Made made = Create(stage, e);
        QWidget* widget = made.widget;
        // Screen readers announce a control or a label by its own text.
        if (e.text != nullptr) widget->setAccessibleName(Text(e.text));
        if (e.accessible_name != nullptr) widget->setAccessibleName(Text(e.accessible_name));
        if (e.description != nullptr) widget->setAccessibleDescription(Text(e.description));
        if (e.font.pixels > 0) stage.SetFont(widget, WindowFont(e.font.pixels, e.font.bold));
        stage.Place(widget, ToQRect(e.place), made.zoomable);
        // The later in the layout, the higher in the stack.
        widget->raise();
        if (e.IsControl()) {
            controls.controls[static_cast<std::size_t>(e.control)] = widget;
            if (previous_control != nullptr) QWidget::setTabOrder(previous_control, widget);
            previous_control = widget;
        }
    }
    for (const Picture picture : {Picture::EastTrain, Picture::WestTrain}) {
        controls.pictures[static_cast<std::size_t>(picture)] =
            stage.findChild<QLabel*>(QString::fromLatin1(ElementOf(picture).name), Qt::FindDirectChildrenOnly);
    }
    controls.direction_label =
        stage.findChild<QLabel*>(QString::fromLatin1(DirectionLabel().name), Qt::FindDirectChildrenOnly);
    return controls;
}

}  // namespace hirei
