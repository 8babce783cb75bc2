#include "scene/minute_mark.h"

#include "app/number_conversions.h"
#include "scene/beam.h"

namespace hirei {
namespace {

// Westbound the distance counts negative: y = -a x. Callers keep Minutes
// inside the range where its negation is a 16-bit value.
double Distance(RuntimeSurface& s, bool east) {
    const int minutes = s.State().Minutes;
    const int signed_minutes = east ? minutes : -minutes;
    return signed_minutes * Speed(s);
}

}  // namespace

void MinuteMarkNumberLine(RuntimeSurface& s, bool east) {
    const int train_x = s.State().TrainX;
    const int tick_x = east ? train_x + 123 : train_x;
    const int label_x = east ? train_x + 108 : train_x - 15;
    s.Segment(static_cast<float>(tick_x), 210, 0, 20, Colour::Black);
    if (s.Ticked(Control::Check2)) {
        s.Print(static_cast<float>(label_x), 235, NumberText(Distance(s, east)) + "km");
    }
}

void MinuteMarkTable(RuntimeSurface& s, bool east) {
    const int train_x = s.State().TrainX;
    // Westbound columns mirror the label about Ａ, so the table always
    // fills to the right of Ａ.
    const int column_x = east ? train_x + 108 : 985 - train_x;
    s.Print(static_cast<float>(column_x), 310, NumberText(s.State().Minutes));
    s.Print(static_cast<float>(column_x), 360, NumberText(Distance(s, east)));
}

void MinuteMark(RuntimeSurface& s, bool east) {
    if (s.Ticked(Control::Check1_0)) MinuteMarkNumberLine(s, east);
    if (s.Ticked(Control::Check1_1)) MinuteMarkTable(s, east);
}

}  // namespace hirei
