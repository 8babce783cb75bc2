/*
 * Carries a setup into a lesson and reads the current one back out. Applying sets a control
 * through the port and then runs the handler that a click or pick would run, so the drawing and
 * the stored state follow it. The order matters: lesson, distance, speed, direction, boxes, then
 * the fixed controls. For sharing, the values come from the port and the lesson state and are
 * written as text with the same choices that reading uses.
 */
#include "lesson/lesson_setup.h"

#include "core/number_text.h"
#include "layout/layout.h"
#include "lesson/fixed_controls.h"
#include "lesson/read_controls.h"
#include "lesson/running_handler.h"
#include "lesson/settings_handlers.h"
#include "lesson/subjects.h"

namespace hirei {
namespace {

constexpr Control kBoxes[] = {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox,
                              Control::CurveBox};

// The item of a list whose value is value, as the list shows it.
const char* ItemOf(std::span<const char* const> items, double value) {
    // Numbers are compared, not spellings, and the list's own pointer is returned, which is what
    // IndexOf looks for.
    for (const char* item : items) {
        if (ReadNumber(item) == value) return item;
    }
    return nullptr;
}

// Compares pointers, not characters: item must come from the same list, as ItemOf gives it.
int IndexOf(std::span<const char* const> items, const char* item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) return static_cast<int>(i);
    }
    return -1;
}

void ApplySpeed(Lesson& lesson, const std::string& speed) {
    Port& port = lesson.port;
    const SubjectRow& row = RowOf(lesson.subject);
    const std::span<const char* const> items = row.speed_items();
    // A speed of the list is picked from it; any other is typed.
    if (const char* item = ItemOf(items, ReadNumber(speed))) {
        port.SetSpeedItems(items, IndexOf(items, item));
    } else {
        port.SetSpeedText(speed);
    }
    SpeedPicked(lesson);
}

// Only adds ticks: a box already ticked does not run its handler again, and boxes the setup leaves
// out stay as they are.
void Tick(Lesson& lesson, Control box) {
    if (lesson.port.Ticked(box)) return;
    lesson.port.SetCheckValue(box, 1);
    BoxClicked(lesson, box);
}

}  // namespace

const SetupChoices& LessonSetupChoices() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const SetupChoices choices = [] {
        SetupChoices made;
        for (const SubjectRow& row : Subjects()) made.lessons.push_back({row.name, row.subject});
        made.distances = DistanceItems();
        return made;
    }();
    return choices;
}

std::vector<std::string> ApplySetupText(Lesson& lesson, std::string_view text) {
    SetupReading reading = ReadSetup(text, LessonSetupChoices());
    ApplySetup(lesson, reading.setup);
    // The problems are a member of a local, which a plain return would copy.
    return std::move(reading.problems);
}

void ApplySetup(Lesson& lesson, const Setup& setup) {
    // The resets' frames let clicks in, nested inside it as inside a handler.
    const RunningHandler running(lesson);
    Port& port = lesson.port;
    // Comes first because a switch of lesson replaces the rules and their records, and ApplySpeed
    // looks up its speed list by the lesson then chosen.
    if (setup.lesson && *setup.lesson != lesson.subject) ChooseSubject(lesson, *setup.lesson);
    // A distance that matches no item is passed over, and the list keeps its choice.
    if (const char* item = setup.distance ? ItemOf(DistanceItems(), *setup.distance) : nullptr) {
        port.SetDistanceItem(IndexOf(DistanceItems(), item));
        DistancePicked(lesson);
    }
    if (setup.speed) ApplySpeed(lesson, *setup.speed);
    // After the speed, whose sign 反比例 reads as a direction: the direction
    // the setup names has the last word, as a click after typing would.
    if (setup.direction && *setup.direction != lesson.state.direction) {
        port.SetCheckValue(*setup.direction == Direction::East ? Control::EastOption : Control::WestOption, 1);
        ChooseDirection(lesson, *setup.direction);
    }
    for (const Control box : setup.shown) Tick(lesson, box);
    if (setup.hide) Tick(lesson, Control::HideBox);
    FixControls(lesson, setup.fixed);
}

Setup CurrentSetup(const Lesson& lesson) {
    const Port& port = lesson.port;
    Setup setup{.lesson = lesson.subject,
                .direction = port.SelectedDirection(),
                .speed = SetupSpeed(port.SpeedText()),
                .distance = ReadDistance(port),
                .hide = port.Ticked(Control::HideBox)};
    for (const Control box : kBoxes) {
        if (port.Ticked(box)) setup.shown.push_back(box);
    }
    // The array is indexed by a control's number: true at index 2 adds the control numbered 2.
    for (int c = 0; c < kControlCount; ++c) {
        if (lesson.state.fixed[static_cast<std::size_t>(c)]) setup.fixed.push_back(static_cast<Control>(c));
    }
    return setup;
}

void Share(Lesson& lesson) { lesson.port.ShowShare(SetupText(CurrentSetup(lesson), LessonSetupChoices())); }

}  // namespace hirei
