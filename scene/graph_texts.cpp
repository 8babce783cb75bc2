/*
 * Builds the graph's texts for numbers and formulas; both formulas pass their number through
 * GraphNumber, so signs and zeros look alike.
 */
#include "scene/graph_texts.h"

#include "core/number_text.h"

namespace hirei {

std::string GraphNumber(double value) {
    std::string text = NumberText(value);
    if (text.empty()) return text;
    const bool negative = text[0] == '-';
    // The sign goes first, so that a bare point is then in front: "-.5" becomes ".5", "0.5", then
    // "−0.5".
    if (text[0] == ' ' || negative) text.erase(0, 1);
    // A textbook writes a zero before the point.
    if (text[0] == '.') text.insert(0, "0");
    return negative ? "−" + text : text;
}

std::string GraphFormula(double coefficient) {
    if (coefficient == 0) return "y = 0";
    if (coefficient == 1) return "y = x";
    if (coefficient == -1) return "y = −x";
    return "y = " + GraphNumber(coefficient) + "x";
}

std::string InverseFormula(double d) { return "y = " + GraphNumber(d) + "/x"; }

}  // namespace hirei
