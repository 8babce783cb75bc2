/*
 * Widens the hit test of both button kinds to the widget's whole rectangle.
 */
#include "ui/qt/elements/full_area_buttons.h"

namespace hirei {

bool FullAreaCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool FullAreaRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace hirei
