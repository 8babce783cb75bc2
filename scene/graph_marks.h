#pragma once

#include <string>

#include "core/port.h"
#include "scene/graph_texts.h"

namespace hirei {

// What both lessons' graphs mark on the plane beside its lines: the dots of
// the values on the board and the formula.

// Sizes, in the pane's pixels, of a value's dot and of the formula, whose
// digits are as large as the plane's.
inline constexpr float kGraphDotSize = 7;
inline constexpr float kGraphFormulaSize = kGraphValueSize;

// The formula stands at the pane's top left.
void DrawGraphFormula(Port& port, const std::string& formula);

}  // namespace hirei
