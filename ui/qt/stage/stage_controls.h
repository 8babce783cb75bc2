#pragma once

#include <array>

#include "core/port.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace hirei {

// The elements of the stage that the program reads, changes or listens to:
// one widget per Control, the two train pictures and the direction label.
struct StageControls {
    std::array<QWidget*, kControlCount> controls{};
    std::array<QLabel*, 2> pictures{};
    QLabel* direction_label = nullptr;

    QWidget* control(Control control) const { return controls[static_cast<std::size_t>(control)]; }
    QLabel* picture(Picture picture) const { return pictures[static_cast<std::size_t>(picture)]; }
    // A push button, an option button or a check box.
    QAbstractButton* button(Control control) const;
    QComboBox* speed_box() const;
    QLineEdit* clock_box() const;
};

}  // namespace hirei
