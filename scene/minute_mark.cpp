/*
 * Records a minute on the board in up to two parts: a tick with its distance on the number line,
 * and a table column of minutes over distance. MinuteMark chooses the parts by their boxes and
 * hands both the same train position and minutes. Distances go through WriteValue with their row
 * and minute, while the minutes are printed directly.
 */
#include "scene/minute_mark.h"

#include "core/number_text.h"
#include "core/track.h"
#include "scene/beam.h"

namespace hirei {
namespace {

// Westbound the distance counts negative: y = -a x. Callers keep minutes
// inside the range where its negation is a 16-bit value.
double Distance(Port& port, Direction d, int minutes) {
    // At speed 2, minutes 3 gives 6 eastbound and -6 westbound; westbound, minutes -3 gives 6.
    const int signed_minutes = d == Direction::East ? minutes : -minutes;
    return signed_minutes * Speed(port);
}

}  // namespace

void MinuteMarkNumberLine(Port& port, Cards& cards, Direction d, int train_x, int minutes) {
    port.Segment(static_cast<float>(FrontX(train_x, d)), kTickTop, 0, kTickLength, Colour::Black);
    if (port.Ticked(Control::ValuesBox)) {
        WriteValue(port, cards, CardRow::Km, minutes, static_cast<float>(KmLabelX(train_x, d)), kKmLabelTop,
                   NumberText(Distance(port, d, minutes)) + "km");
    }
}

void MinuteMarkTable(Port& port, Cards& cards, Direction d, int train_x, int minutes) {
    const auto column_x = static_cast<float>(TableColumnX(train_x, d));
    // The range callers keep means this narrowing loses nothing.
    port.Print(column_x, kTableMinutesTop, NumberText(static_cast<std::int16_t>(minutes)));
    WriteValue(port, cards, CardRow::Distance, minutes, column_x, kTableDistanceTop,
               NumberText(Distance(port, d, minutes)));
}

void MinuteZeroMark(Port& port, Cards& cards) {
    // Both parts share this x, so the zeros line up, offset from the tick at kPointA.
    const int label_x = kPointA - kZeroMarkInset;
    if (port.Ticked(Control::NumberLineBox)) {
        port.Segment(kPointA, kTickTop, 0, kTickLength, Colour::Black);
        WriteValue(port, cards, CardRow::Km, 0, label_x, kKmLabelTop, "0km");
    }
    if (port.Ticked(Control::TableBox)) {
        port.Print(label_x, kTableMinutesTop, "0");
        WriteValue(port, cards, CardRow::Distance, 0, label_x, kTableDistanceTop, "0");
    }
}

void MinuteMark(Port& port, Cards& cards, Direction d, int train_x, int minutes) {
    if (port.Ticked(Control::NumberLineBox)) MinuteMarkNumberLine(port, cards, d, train_x, minutes);
    if (port.Ticked(Control::TableBox)) MinuteMarkTable(port, cards, d, train_x, minutes);
}

}  // namespace hirei
