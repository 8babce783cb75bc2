#pragma once

#include <optional>
#include <span>

#include "scene/cards.h"

namespace hirei {

struct Lesson;

// What one lesson's controls do, and what the lesson has recorded since its
// last reset. Dispatch forwards each control to the lesson chosen; a new
// lesson is one more implementation and one row of the lessons' table.
class SubjectRules {
public:
    virtual ~SubjectRules() = default;

    // The lesson has just been chosen: its own marks on the track.
    virtual void Enter(Lesson& lesson) = 0;
    // The train of the direction at its start with its beam, the other one
    // parked, the board and the graph drawn as the boxes ask, the step
    // buttons locked.
    virtual void ResetScene(Lesson& lesson) = 0;
    // 初期設定: the scene, and the lesson's records cleared.
    virtual void Reset(Lesson& lesson) = 0;
    // スタート: one run across the window, returning when it ends.
    virtual void Start(Lesson& lesson) = 0;
    // 進む (forward) or 戻る: one whole minute.
    virtual void Step(Lesson& lesson, bool forward) = 0;
    // An item picked from the speed list.
    virtual void SpeedPicked(Lesson& lesson) = 0;
    // An item picked from the distance list.
    virtual void DistancePicked(Lesson& lesson) = 0;
    // 数直線 or 表 ticked or unticked: both are applied again.
    virtual void BoardBoxClicked(Lesson& lesson) = 0;
    // 数値 ticked or unticked.
    virtual void ValuesBoxClicked(Lesson& lesson) = 0;
    // グラフ ticked or unticked: the pane shows the graph or goes.
    virtual void GraphBoxClicked(Lesson& lesson) = 0;
    // 曲線 ticked or unticked.
    virtual void CurveBoxClicked(Lesson& lesson) = 0;
    // かくす ticked, or unticked with every card just lifted: the graph shows
    // what it kept hidden only while the box is unticked.
    virtual void HideBoxClicked(Lesson& lesson) = 0;
    // Cards lifted or dropped uncovered the values of these graph x: the
    // graph shows what they hid.
    virtual void Uncovered(Lesson& lesson, std::span<const double> graph_xs) = 0;
    // A pick the dispatch refused while its list was locked, which the
    // front-end's list may show already: the lesson's own lists show again
    // what the lesson holds. The speed list is never locked.
    virtual void ShowHeldPicks(Lesson&) {}

    // The cards over the values written while the hide box was ticked.
    Cards& cards() { return cards_; }
    // The card whose prediction input is open, if one is.
    std::optional<CardSpot>& prediction_input() { return prediction_input_; }

private:
    Cards cards_;
    std::optional<CardSpot> prediction_input_;
};

}  // namespace hirei
