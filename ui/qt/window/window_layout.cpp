#include "ui/qt/window/window_layout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>

#include "layout/layout.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/window_font.h"
#include "ui/qt/elements/clock_box.h"
#include "ui/qt/elements/full_area_buttons.h"
#include "ui/qt/elements/prediction_input.h"
#include "ui/qt/stage/stage.h"

namespace hirei {
namespace {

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

ClockBox* NewClockBox(Stage& stage, const Element& e) {
    auto* box = New<ClockBox>(stage, e);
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

QComboBox* ListBox(Stage& stage, const Element& e) {
    auto* box = New<QComboBox>(stage, e);
    for (const char* item : DistanceItems()) box->addItem(Text(item));
    box->setCurrentIndex(kInitialDistanceItem);
    return box;
}

// Option buttons of one group are exclusive among themselves only.
void JoinGroup(Stage& stage, QAbstractButton* option, const char* group) {
    const QString name = QString::fromLatin1(group);
    auto* buttons = stage.findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (buttons == nullptr) {
        buttons = new QButtonGroup(&stage);
        buttons->setObjectName(name);
    }
    buttons->addButton(option);
}

QWidget* Create(Stage& stage, const Element& e) {
    switch (e.kind) {
        case ElementKind::PushButton: return PushButton(stage, e);
        case ElementKind::OptionButton: {
            auto* option = ButtonFaceBox<FullAreaRadioButton>(stage, e);
            JoinGroup(stage, option, e.group);
            return option;
        }
        case ElementKind::CheckBox: return ButtonFaceBox<FullAreaCheckBox>(stage, e);
        case ElementKind::ClockBox: return NewClockBox(stage, e);
        case ElementKind::SpeedBox: return SpeedBox(stage, e);
        case ElementKind::ListBox: return ListBox(stage, e);
        // The page's own.
        case ElementKind::FullScreenButton:
        // The stage paints the decorations itself.
        case ElementKind::Label:
        case ElementKind::Picture:
        case ElementKind::Shape:
        case ElementKind::Dot:
        case ElementKind::Area: break;
    }
    return nullptr;
}

}  // namespace

StageControls BuildWindowLayout(Stage& stage) {
    StageControls controls;
    QWidget* previous_control = nullptr;
    for (const Element& e : StageElements()) {
        if (!e.IsControl()) continue;
        QWidget* widget = Create(stage, e);
        // Screen readers announce a control by its own text.
        if (e.text != nullptr) widget->setAccessibleName(Text(e.text));
        if (e.accessible_name != nullptr) widget->setAccessibleName(Text(e.accessible_name));
        if (e.description != nullptr) widget->setAccessibleDescription(Text(e.description));
        if (e.font.pixels > 0) stage.SetFont(widget, WindowFont(e.font.pixels, e.font.bold));
        stage.Place(widget, ToQRect(e.place));
        // The later in the layout, the higher in the stack.
        widget->raise();
        if (!ShownIn(e, kInitialSubject)) widget->hide();
        controls.controls[static_cast<std::size_t>(e.control.value())] = widget;
        if (previous_control != nullptr) QWidget::setTabOrder(previous_control, widget);
        previous_control = widget;
    }
    // Above every control, in the board's face, so that what is typed
    // stands where the card shows it.
    controls.prediction_input = new PredictionInput(&stage);
    stage.SetFont(controls.prediction_input, WindowFont(kPrintFont.pixels, kPrintFont.bold));
    return controls;
}

}  // namespace hirei
