#pragma once

#include <string>

namespace hirei {

// Em heights, in the pane's pixels, of the graph's texts. The pane stands
// beside the board at the stage's scale, so its digits are at least as tall
// as the table's, whose prints are 27 pixels high in bold: the values and
// the formula at 28, the axes' names at 24, whose letters (分, 速) are as
// tall as those digits.
inline constexpr float kGraphValueSize = 28;
inline constexpr float kGraphNameSize = 24;

// A number on the graph as a textbook writes it: the number texts' digits,
// without the leading blank, with a zero before the point ("0.5") and a true
// minus sign "−" for negative values.
std::string GraphNumber(double value);

// The formula of a line y = k x through the origin, as a teacher writes it:
// "y = 2x", "y = −2x", "y = 0.5x", "y = x" for 1, "y = −x" for -1, and
// "y = 0" for 0.
std::string GraphFormula(double coefficient);

// The formula of y = d / x: "y = 12/x", "y = −12/x".
std::string InverseFormula(double d);

}  // namespace hirei
