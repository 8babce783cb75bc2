#pragma once

#include <memory>
#include <span>

#include "core/port.h"

namespace hirei {

class SubjectRules;

// One row of the lessons' table: everything that differs between lessons
// beyond what their rules do.
struct SubjectRow {
    Subject subject;
    // The lesson's name where a setup names it.
    const char* name;
    // The option that chooses it; the lessons' key chooses the next row's.
    Control option;
    // The speed list it offers and the item shown at first.
    std::span<const char* const> (*speed_items)();
    int initial_speed_item;
    std::unique_ptr<SubjectRules> (*make)();
};

std::span<const SubjectRow> Subjects();
const SubjectRow& RowOf(Subject subject);
// The row whose option control is, or nullptr for a control that chooses no
// lesson.
const SubjectRow* RowOfOption(Control control);
// The row after subject's, the first after the last.
const SubjectRow& NextRow(Subject subject);

}  // namespace hirei
