/*
 * Reads the lesson's settings from the port at the moment of the call and keeps no copy, so two
 * calls may differ when the user changes a control in between.
 */
#include "lesson/read_controls.h"

#include "core/number_text.h"
#include "scene/inverse_track.h"

namespace hirei {

BoardBoxes ReadBoxes(const Port& port) {
    return {.number_line = port.Ticked(Control::NumberLineBox),
            .table = port.Ticked(Control::TableBox),
            .values = port.Ticked(Control::ValuesBox),
            .graph = port.Ticked(Control::GraphBox),
            .curve = port.Ticked(Control::CurveBox),
            .hide = port.Ticked(Control::HideBox)};
}

double ReadSpeed(const Port& port) { return ReadNumber(port.SpeedText()); }

double ReadDistance(const Port& port) { return UsableDistance(ReadNumber(port.DistanceText())); }

}  // namespace hirei
