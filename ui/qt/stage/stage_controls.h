#pragma once

#include <array>

#include "core/port.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace hirei {

class ClockBox;
class PredictionInput;

// The elements of the stage that the program reads, changes or listens to:
// one widget per Control.
struct StageControls {
    std::array<QWidget*, kControlCount> controls{};
    // Over a card while a pupil writes a prediction on it; hidden otherwise.
    PredictionInput* prediction_input = nullptr;

    QWidget* control(Control control) const { return controls[static_cast<std::size_t>(control)]; }
    // A push button, an option button or a check box.
    QAbstractButton* button(Control control) const;
    QComboBox* speed_box() const;
    QComboBox* distance_box() const;
    ClockBox* clock_box() const;
};

}  // namespace hirei
