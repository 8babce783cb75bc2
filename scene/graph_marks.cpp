/*
 * Draws the formula as one left-aligned text from a fixed point, so its length never shifts its
 * start.
 */
#include "scene/graph_marks.h"

#include "core/graph_shape.h"

namespace hirei {

void DrawGraphFormula(Port& port, const std::string& formula) {
    constexpr float kLeft = 12;
    constexpr float kMiddle = 40;
    port.GraphDraw(TextShape(kLeft, kMiddle, kGraphFormulaSize, Align::Left, formula));
}

}  // namespace hirei
