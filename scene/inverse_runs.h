#pragma once

#include <optional>
#include <set>

namespace hirei {

// The class's runs of the 反比例 lesson since the last reset: the speeds x
// whose trains reached Ｂ, each once, and the latest of them that has no
// column in the table. The times follow from the distance: y = d / x.
struct InverseRuns {
    std::set<double> speeds;
    std::optional<double> off_column;
    // The speeds whose times the graph keeps hidden: covered by a card, and
    // not shown since, even if the board has erased the card.
    std::set<double> hidden_times;
};

// The table's columns: x = -6 to 6.
inline constexpr int kLastColumnSpeed = 6;
bool HasColumn(double x);

// Counts a run at x that reached Ｂ.
void AddRun(InverseRuns& runs, double x);

}  // namespace hirei
