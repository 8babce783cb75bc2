#pragma once

#include "ui/qt/stage/stage_controls.h"

namespace hirei {

class Stage;

// Creates a widget for every element of the layout (layout/layout.h) on the
// stage, at its place, with its font, text, accessible name, initial value,
// stacking and tab order. Each widget's object name is its element's name,
// such as "ResetButton", "EastOption", "PointALabel" or "EastTrain".
StageControls BuildWindowLayout(Stage& stage);

}  // namespace hirei
