/*
 * Typed access to the widgets held by Control: button() checks the type and gives null for a slot
 * that holds no button, while the boxes are cast unchecked, so their slots must hold exactly those
 * types.
 */
#include "ui/qt/stage/stage_controls.h"

#include <QAbstractButton>
#include <QComboBox>

#include "ui/qt/elements/clock_box.h"

namespace hirei {

QAbstractButton* StageControls::button(Control control) const {
    return qobject_cast<QAbstractButton*>(this->control(control));
}

QComboBox* StageControls::speed_box() const { return static_cast<QComboBox*>(control(Control::SpeedBox)); }

QComboBox* StageControls::distance_box() const { return static_cast<QComboBox*>(control(Control::DistanceBox)); }

ClockBox* StageControls::clock_box() const { return static_cast<ClockBox*>(control(Control::ClockBox)); }

}  // namespace hirei
