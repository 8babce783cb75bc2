#include "lesson/subjects.h"

#include <algorithm>

#include "layout/layout.h"
#include "lesson/inverse.h"
#include "lesson/lesson.h"
#include "lesson/proportion.h"

namespace hirei {
namespace {

const SubjectRow kSubjects[] = {
    {Subject::Proportion, "proportion", Control::ProportionOption, SpeedItems, kInitialSpeedItem, MakeProportionRules},
    {Subject::Inverse, "inverse", Control::InverseOption, InverseSpeedItems, kInitialInverseSpeedItem,
     MakeInverseRules},
};

}  // namespace

std::span<const SubjectRow> Subjects() { return kSubjects; }

const SubjectRow& RowOf(Subject subject) {
    return *std::find_if(std::begin(kSubjects), std::end(kSubjects),
                         [subject](const SubjectRow& row) { return row.subject == subject; });
}

const SubjectRow* RowOfOption(Control control) {
    const auto row = std::find_if(std::begin(kSubjects), std::end(kSubjects),
                                  [control](const SubjectRow& r) { return r.option == control; });
    return row == std::end(kSubjects) ? nullptr : row;
}

const SubjectRow& NextRow(Subject subject) {
    const auto index = static_cast<std::size_t>(&RowOf(subject) - kSubjects);
    return kSubjects[(index + 1) % std::size(kSubjects)];
}

// A lesson takes its rules from a row of this table, and it is defined
// here so that the rules, which act on a lesson, need not include the
// table.
Lesson::Lesson(Port& port) : Lesson(port, kInitialSubject) {}

Lesson::Lesson(Port& port, Subject subject) : port(port), subject(subject), rules(RowOf(subject).make()) {}

Lesson::~Lesson() = default;

}  // namespace hirei
