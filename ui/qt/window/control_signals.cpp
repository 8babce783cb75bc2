#include "ui/qt/window/control_signals.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "layout/layout.h"
#include "lesson/dispatch.h"
#include "ui/qt/elements/prediction_input.h"

namespace hirei {
namespace {

void ConnectSpeedBox(QComboBox* speed, Lesson& lesson) {
    // A pick from the list; typing into the text reports nothing. The combo
    // box would also count a typed text that matches an item as picked when
    // its text box loses the focus; that is still typing, and resetting the
    // scene in the middle of the click that moved the focus would swallow
    // that click, so the combo box is not told when editing finishes.
    QObject::disconnect(speed->lineEdit(), &QLineEdit::editingFinished, speed, nullptr);
    QObject::connect(speed, &QComboBox::activated, [&lesson] { Dispatch(lesson, Control::SpeedBox); });
    // Enter on a text that is an item of the list picks that item.
    QObject::connect(speed->lineEdit(), &QLineEdit::returnPressed, [&lesson, speed] {
        const int item = speed->findText(speed->lineEdit()->text(), Qt::MatchExactly);
        if (item >= 0) {
            speed->setCurrentIndex(item);
            Dispatch(lesson, Control::SpeedBox);
        }
    });
}

}  // namespace

void ConnectDrawing(Stage& stage, Lesson& lesson) {
    stage.OnDrawingPressed([&lesson](float x, float y) { DispatchStageClick(lesson, x, y); });
}

void ConnectControls(const StageControls& controls, Lesson& lesson) {
    PredictionInput& input = *controls.prediction_input;
    input.kept = [&lesson](const QString& text) { DispatchPrediction(lesson, text.toStdString()); };
    input.cancelled = [&lesson] { DispatchPredictionCancelled(lesson); };
    input.kept_for_next = [&lesson](const QString& text) {
        DispatchPrediction(lesson, text.toStdString());
        LiftNextCard(lesson);
    };
    for (const Element& e : StageElements()) {
        if (!e.control) continue;
        const Control control = *e.control;
        switch (e.kind) {
            case ElementKind::PushButton:
            case ElementKind::CheckBox:
                QObject::connect(controls.button(control), &QAbstractButton::clicked,
                                 [&lesson, control] { Dispatch(lesson, control); });
                break;
            case ElementKind::OptionButton:
                // Only the option that becomes selected reports.
                QObject::connect(controls.button(control), &QAbstractButton::toggled,
                                 [&lesson, control](bool selected) {
                                     if (selected) Dispatch(lesson, control);
                                 });
                break;
            case ElementKind::SpeedBox: ConnectSpeedBox(controls.speed_box(), lesson); break;
            case ElementKind::ListBox:
                QObject::connect(controls.distance_box(), &QComboBox::activated,
                                 [&lesson] { Dispatch(lesson, Control::DistanceBox); });
                break;
            default: break;
        }
    }
}

}  // namespace hirei
