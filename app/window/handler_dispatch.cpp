#include "app/window/handler_dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

#include "app/event_handlers.h"

namespace hirei {

void ConnectHandlers(const Form1Widgets& w, RuntimeSurface& s) {
    using Handler = void (*)(RuntimeSurface&);
    const Handler commandClicks[] = {Command1Click, Command2Click, Command3Click,
                                     Command4Click, Command5Click, Command6Click};
    for (std::size_t i = 0; i < w.command.size(); ++i) {
        QObject::connect(w.command[i], &QPushButton::clicked, [&s, handler = commandClicks[i]] { handler(s); });
    }
    for (std::size_t i = 0; i < w.option1.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        // Only the option that becomes selected raises the event.
        QObject::connect(w.option1[i], &QRadioButton::toggled, [&s, index](bool selected) {
            if (selected) {
                Option1Click(s, index);
            }
        });
    }
    for (std::size_t i = 0; i < w.check1.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        QObject::connect(w.check1[i], &QCheckBox::clicked, [&s, index] { Check1Click(s, index); });
    }
    // A pick from the list; typing into the text raises nothing. The combo
    // box would also count a typed text that matches an item as picked when
    // its text box loses the focus; that is still typing, and resetting the
    // scene in the middle of the click that moved the focus would swallow
    // that click, so the combo box is not told when editing finishes.
    QObject::disconnect(w.combo1->lineEdit(), &QLineEdit::editingFinished, w.combo1, nullptr);
    QObject::connect(w.combo1, &QComboBox::activated, [&s] { Combo1Click(s); });
    // Enter on a text that is an item of the list picks that item.
    QComboBox* combo = w.combo1;
    QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, [&s, combo] {
        const int item = combo->findText(combo->lineEdit()->text(), Qt::MatchExactly);
        if (item >= 0) {
            combo->setCurrentIndex(item);
            Combo1Click(s);
        }
    });
}

}  // namespace hirei
