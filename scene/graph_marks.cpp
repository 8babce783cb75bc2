#include "scene/graph_marks.h"

#include "core/graph_shape.h"

namespace hirei {

GraphShape GraphFormulaShape(const std::string& formula) {
    constexpr float kLeft = 12;
    constexpr float kMiddle = 40;
    return TextShape(kLeft, kMiddle, kGraphFormulaSize, Align::Left, formula);
}

void DrawGraphFormula(Port& port, const std::string& formula) { port.GraphDraw(GraphFormulaShape(formula)); }

}  // namespace hirei
