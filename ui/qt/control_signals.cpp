#include "ui/qt/control_signals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "lesson/dispatch.h"

namespace hirei {

void ConnectControls(const WindowControls& w, Lesson& lesson) {
    const auto report = [&lesson](Control control) { return [&lesson, control] { Dispatch(lesson, control); }; };
    const std::pair<QPushButton*, Control> buttons[] = {
        {w.reset_button, Control::ResetButton}, {w.start_button, Control::StartButton},
        {w.stop_button, Control::StopButton},   {w.forward_button, Control::ForwardButton},
        {w.back_button, Control::BackButton},   {w.exit_button, Control::ExitButton},
    };
    for (const auto& [button, control] : buttons) QObject::connect(button, &QPushButton::clicked, report(control));
    for (const auto& [option, control] :
         {std::pair{w.east_option, Control::EastOption}, std::pair{w.west_option, Control::WestOption}}) {
        // Only the option that becomes selected reports.
        QObject::connect(option, &QRadioButton::toggled, [&lesson, control](bool selected) {
            if (selected) Dispatch(lesson, control);
        });
    }
    QObject::connect(w.number_line_box, &QCheckBox::clicked, report(Control::NumberLineBox));
    QObject::connect(w.table_box, &QCheckBox::clicked, report(Control::TableBox));
    QObject::connect(w.graph_box, &QCheckBox::clicked, report(Control::GraphBox));
    // A pick from the list; typing into the text reports nothing. The combo
    // box would also count a typed text that matches an item as picked when
    // its text box loses the focus; that is still typing, and resetting the
    // scene in the middle of the click that moved the focus would swallow
    // that click, so the combo box is not told when editing finishes.
    QObject::disconnect(w.speed_box->lineEdit(), &QLineEdit::editingFinished, w.speed_box, nullptr);
    QObject::connect(w.speed_box, &QComboBox::activated, report(Control::SpeedBox));
    // Enter on a text that is an item of the list picks that item.
    QComboBox* speed = w.speed_box;
    QObject::connect(speed->lineEdit(), &QLineEdit::returnPressed, [&lesson, speed] {
        const int item = speed->findText(speed->lineEdit()->text(), Qt::MatchExactly);
        if (item >= 0) {
            speed->setCurrentIndex(item);
            Dispatch(lesson, Control::SpeedBox);
        }
    });
}

}  // namespace hirei
