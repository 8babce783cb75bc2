#pragma once

#include <memory>
#include <optional>

#include "lesson/inverse_run.h"
#include "lesson/subject_rules.h"
#include "scene/inverse_runs.h"

namespace hirei {

// 反比例: the time y = d / x a train at speed x takes from Ａ to Ｂ, d km
// away, gathered run by run in the table and on the graph.
class InverseRules final : public SubjectRules {
public:
    void Enter(Lesson& lesson) override;
    void ResetScene(Lesson& lesson) override;
    void Reset(Lesson& lesson) override;
    void Start(Lesson& lesson) override;
    void Step(Lesson& lesson, bool forward) override;
    void SpeedPicked(Lesson& lesson) override;
    void DistancePicked(Lesson& lesson) override;
    void BoardBoxClicked(Lesson& lesson) override;
    void ValuesBoxClicked(Lesson& lesson) override;
    void GraphBoxClicked(Lesson& lesson) override;
    void CurveBoxClicked(Lesson& lesson) override;
    void HideBoxClicked(Lesson& lesson) override;
    void Uncovered(Lesson& lesson, std::span<const double> graph_xs) override;
    void ShowHeldPicks(Lesson& lesson) override;

private:
    // Forgets the runs with the cards over their times, and unticks the curve.
    void ClearRuns(Lesson& lesson);
    // The curve would tell every time still to be found: while the hide box
    // is ticked its box stays unticked, and greyed.
    void KeepCurveBoxHonest(Lesson& lesson);
    void DrawGraph(Lesson& lesson);
    InverseRecords Records() { return {runs_, cards(), distance_, clock_at_b_}; }

    // d, read when the lesson is chosen and when a distance is picked.
    double distance_ = 0;
    // The class's runs since the last reset.
    InverseRuns runs_{};
    // The speed of the run whose time at Ｂ the clock shows, if it shows one.
    std::optional<double> clock_at_b_;
    // The direction whose speeds the speed box lists: a lesson starts with
    // the eastbound list.
    Direction listed_ = Direction::East;
};

std::unique_ptr<SubjectRules> MakeInverseRules();

}  // namespace hirei
