/*
 * Narrows stored widgets to their Qt types: button gives null for a widget of another kind, while
 * the box getters check nothing and need the right type in the slot.
 */
#include "ui/qt/stage/stage_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace hirei {

QAbstractButton* StageControls::button(Control control) const {
    return qobject_cast<QAbstractButton*>(this->control(control));
}

QComboBox* StageControls::speed_box() const { return static_cast<QComboBox*>(control(Control::SpeedBox)); }

QLineEdit* StageControls::clock_box() const { return static_cast<QLineEdit*>(control(Control::ClockBox)); }

}  // namespace hirei
