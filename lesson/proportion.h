#pragma once

#include <memory>

#include "lesson/subject_rules.h"
#include "scene/proportion_graph.h"

namespace hirei {

// 比例: the distance y = a x the train has gone x whole minutes after its
// front passed Ａ, on the number line, in the table and on the graph.
class ProportionRules final : public SubjectRules {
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

private:
    // What the run and the steps since the last reset or start have plotted.
    Graph graph_{};
};

std::unique_ptr<SubjectRules> MakeProportionRules();

}  // namespace hirei
