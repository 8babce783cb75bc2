#pragma once

#include "core/port.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace hirei {

class Stage;

// The children of LessonWindow that the program reads, changes or listens to.
struct WindowControls {
    QPushButton* reset_button = nullptr;
    QPushButton* start_button = nullptr;
    QPushButton* stop_button = nullptr;
    QPushButton* forward_button = nullptr;
    QPushButton* back_button = nullptr;
    QPushButton* exit_button = nullptr;
    QRadioButton* east_option = nullptr;
    QRadioButton* west_option = nullptr;
    QCheckBox* number_line_box = nullptr;
    QCheckBox* table_box = nullptr;
    QCheckBox* values_box = nullptr;
    QCheckBox* graph_box = nullptr;
    QComboBox* speed_box = nullptr;
    QLineEdit* clock_box = nullptr;
    QLabel* direction_label = nullptr;
    QLabel* east_train = nullptr;
    QLabel* west_train = nullptr;

    QWidget* control(Control c) const;
    QLabel* picture(Picture p) const;
};

// Creates every control, label, shape, the track and the pictures on the
// stage at their layout places, with their fonts, texts, initial values, stacking
// and tab order. Each child has an object name that says what it is, such as
// "ResetButton", "EastOption", "PointALabel" or "EastTrain".
WindowControls BuildWindowLayout(Stage& stage);

}  // namespace hirei
