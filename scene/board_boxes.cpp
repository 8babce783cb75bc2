/*
 * Answers from the stored flags whether a box is ticked; a control that is none of these six boxes
 * counts as unticked.
 */
#include "scene/board_boxes.h"

namespace hirei {

bool BoardBoxes::Ticked(Control box) const {
    switch (box) {
        case Control::NumberLineBox: return number_line;
        case Control::TableBox: return table;
        case Control::ValuesBox: return values;
        case Control::GraphBox: return graph;
        case Control::CurveBox: return curve;
        case Control::HideBox: return hide;
        default: return false;
    }
}

}  // namespace hirei
