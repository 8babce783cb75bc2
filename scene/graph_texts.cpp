#include "scene/graph_texts.h"

#include "core/number_text.h"

namespace hirei {

std::string GraphNumber(double value) {
    const std::string text = NumberText(value);
    if (text.empty()) return text;
    if (text[0] == ' ') return text.substr(1);
    if (text[0] == '-') return "−" + text.substr(1);
    return text;
}

std::string GraphFormula(double coefficient) {
    if (coefficient == 0) return "y = 0";
    if (coefficient == 1) return "y = x";
    if (coefficient == -1) return "y = −x";
    return "y = " + GraphNumber(coefficient) + "x";
}

std::string InverseFormula(double d) { return "y = " + GraphNumber(d) + "/x"; }

}  // namespace hirei
