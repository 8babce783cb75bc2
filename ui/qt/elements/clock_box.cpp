#include "ui/qt/elements/clock_box.h"

#include <QStyleOptionFrame>

namespace hirei {

ClockBox::ClockBox(QWidget* parent) : QLineEdit(parent) {}

void ClockBox::SetChosen(bool chosen) {
    if (chosen == chosen_) return;
    chosen_ = chosen;
    setReadOnly(!chosen);
    update();
}

void ClockBox::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    // The style draws the focus frame for a focused box.
    if (!chosen_) option->state &= ~QStyle::State_HasFocus;
}

}  // namespace hirei
