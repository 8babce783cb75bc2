#pragma once

#include "ui/qt/stage/stage_controls.h"

namespace hirei {

class Stage;

// Creates a widget for every control of the layout (layout/layout.h) on the
// stage, at its place, with its font, text, accessible name, initial value,
// stacking and tab order; the stage paints the rest itself. Each widget's
// object name is its element's name, such as "ResetButton" or "EastOption".
StageControls BuildWindowLayout(Stage& stage);

}  // namespace hirei
