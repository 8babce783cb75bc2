#pragma once

#include <optional>
#include <span>

#include "lesson/lesson.h"
#include "scene/cards.h"
#include "scene/inverse_runs.h"

namespace hirei {

// What a 反比例 run or step works on: the runs that reached Ｂ, the cards
// over their times, the distance d, and the speed of the run whose time at
// Ｂ the clock shows, if it shows one.
struct InverseRecords {
    InverseRuns& runs;
    Cards& cards;
    double d;
    std::optional<double>& clock_at_b;
};

// The 反比例 lesson's start button: one run at the speed x typed when it
// starts, from beyond the window's edge to beyond the other, quickly up to
// the lesson's time and quickly again after it (scene/inverse_track.h). The
// clock is blank until the lesson's time, then counts the whole minutes
// since Ａ; when the front passes Ｂ the run is recorded and the clock
// stops on its time y, exactly as the table writes it, or on the card's
// sign while a card covers that time.
void InverseStart(Lesson& lesson, InverseRecords records);
// Its step buttons: forward to the next whole minute or to Ｂ, whichever
// the front reaches first; back to the stop before the one the front stands
// on or last passed, Ｂ among them; before Ａ as after it.
void InverseStep(Lesson& lesson, InverseRecords records, bool forward);
// Cards lifted or dropped: a clock stopped at Ｂ shows the time once no
// card covers it.
void ShowClockAtB(Port& port, const Cards& cards, double d, std::optional<double> clock_at_b);

// The speed box holds x with its sign: 東へ shows it positive and 西へ
// negative, each with a list of its own. Choosing a direction gives the
// box's number that direction's sign; a number of the other sign, typed
// or picked, chooses the other direction when the lesson next reads it.
// listed is the direction whose list the box shows. Returns whether the
// direction changed.
bool SettleSpeedSign(Lesson& lesson, Direction& listed);
// The speed list of a direction: the lesson's list, negative westbound.
std::span<const char* const> SpeedItemsFor(Direction direction);

}  // namespace hirei
