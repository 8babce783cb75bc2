#include "scene/minute_mark.h"

#include "core/number_text.h"
#include "core/track.h"
#include "scene/beam.h"

namespace hirei {
namespace {

// Westbound the distance counts negative: y = -a x. Callers keep minutes
// inside the range where its negation is a 16-bit value.
double Distance(Port& s, Direction d, int minutes) {
    const int signed_minutes = d == Direction::East ? minutes : -minutes;
    return signed_minutes * Speed(s);
}

}  // namespace

void MinuteMarkNumberLine(Port& s, Direction d, int train_x, int minutes) {
    s.Segment(static_cast<float>(FrontX(train_x, d)), kTickTop, 0, kTickLength, Colour::Black);
    if (s.Ticked(Control::ValuesBox)) {
        s.Print(static_cast<float>(KmLabelX(train_x, d)), kKmLabelTop, NumberText(Distance(s, d, minutes)) + "km");
    }
}

void MinuteMarkTable(Port& s, Direction d, int train_x, int minutes) {
    const auto column_x = static_cast<float>(TableColumnX(train_x, d));
    s.Print(column_x, kTableMinutesTop, NumberText(static_cast<std::int16_t>(minutes)));
    s.Print(column_x, kTableDistanceTop, NumberText(Distance(s, d, minutes)));
}

void MinuteZeroMark(Port& s) {
    const int label_x = kPointA - kZeroMarkInset;
    if (s.Ticked(Control::NumberLineBox)) {
        s.Segment(kPointA, kTickTop, 0, kTickLength, Colour::Black);
        s.Print(label_x, kKmLabelTop, "0km");
    }
    if (s.Ticked(Control::TableBox)) {
        s.Print(label_x, kTableMinutesTop, "0");
        s.Print(label_x, kTableDistanceTop, "0");
    }
}

void MinuteMark(Port& s, Direction d, int train_x, int minutes) {
    if (s.Ticked(Control::NumberLineBox)) MinuteMarkNumberLine(s, d, train_x, minutes);
    if (s.Ticked(Control::TableBox)) MinuteMarkTable(s, d, train_x, minutes);
}

}  // namespace hirei
