/*
 * Draws what the board records of a run at one minute: a tick with its distance on the number
 * line, and a table column of minutes over distance. MinuteMark picks the parts by their board
 * boxes and gives both the same train position and minutes, so tick and column show one moment.
 * Both parts take their distance from one helper, and minute 0 has its own function with fixed
 * text.
 */
#include "scene/proportion_marks.h"

#include "core/number_text.h"
#include "core/track.h"

namespace hirei {
namespace {

// Westbound the distance counts negative: y = -a x. Callers keep minutes
// inside the range where its negation is a 16-bit value.
double Distance(const MarkSettings& m, int minutes) {
    // Westbound at speed 1.5, minute 4 gives -4 * 1.5 = -6. The int is negated, not the product,
    // so minute 0 at a positive speed stays a plain 0 rather than a negative zero.
    const int signed_minutes = m.direction == Direction::East ? minutes : -minutes;
    return signed_minutes * m.speed;
}

}  // namespace

void MinuteMarkNumberLine(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes) {
    port.Segment(static_cast<float>(FrontX(train_x, m.direction)), kTickTop, 0, kTickLength, Colour::Black);
    if (m.boxes.values) {
        WriteValue(port, cards, m.boxes.hide, CardRow::Km, minutes, static_cast<float>(KmLabelX(train_x, m.direction)),
                   kKmLabelTop, NumberText(Distance(m, minutes)) + "km");
    }
}

void MinuteMarkTable(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes) {
    const auto column_x = static_cast<float>(TableColumnX(train_x, m.direction));
    port.Print(column_x, kTableMinutesTop, NumberText(static_cast<std::int16_t>(minutes)));
    WriteValue(port, cards, m.boxes.hide, CardRow::Distance, minutes, column_x, kTableDistanceTop,
               NumberText(Distance(m, minutes)));
}

void MinuteZeroMark(Port& port, Cards& cards, const BoardBoxes& boxes) {
    const int label_x = kPointA - kZeroMarkInset;
    if (boxes.number_line) {
        port.Segment(kPointA, kTickTop, 0, kTickLength, Colour::Black);
        // No direction is needed here: at minute 0 the distance is 0 both ways.
        WriteValue(port, cards, boxes.hide, CardRow::Km, 0, label_x, kKmLabelTop, "0km");
    }
    if (boxes.table) {
        port.Print(label_x, kTableMinutesTop, "0");
        WriteValue(port, cards, boxes.hide, CardRow::Distance, 0, label_x, kTableDistanceTop, "0");
    }
}

void MinuteMark(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes) {
    if (m.boxes.number_line) MinuteMarkNumberLine(port, cards, m, train_x, minutes);
    if (m.boxes.table) MinuteMarkTable(port, cards, m, train_x, minutes);
}

}  // namespace hirei
