#pragma once

#include <array>

#include "app/runtime_surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace hirei {

// The children of Form1 that the program reads, changes or listens to.
struct Form1Widgets {
    std::array<QPushButton*, 6> command{};
    std::array<QRadioButton*, 2> option1{};
    std::array<QCheckBox*, 2> check1{};
    QCheckBox* check2 = nullptr;
    QComboBox* combo1 = nullptr;
    QLineEdit* text1 = nullptr;
    QLabel* label6 = nullptr;
    QLabel* image3 = nullptr;
    QLabel* image4 = nullptr;

    QWidget* control(Control c) const;
    QLabel* picture(Picture p) const;
};

// Creates every control, label, shape, the track and the pictures on form
// at their layout places, with their fonts, texts, initial values, stacking
// and tab order. Each child's object name is its layout name, such as
// "Command1", "Option1(0)", "Label1(2)" or "Image3".
Form1Widgets BuildForm1Layout(QWidget& form);

}  // namespace hirei
