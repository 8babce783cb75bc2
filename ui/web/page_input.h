#pragma once

#include <emscripten/val.h>

#include <string>

#include "lesson/keys.h"
#include "lesson/lesson.h"
#include "ui/web/graph_canvas.h"
#include "ui/web/page_layout.h"
#include "ui/web/share_view.h"
#include "ui/web/stage_canvas.h"
#include "ui/web/web_port.h"

namespace hirei::web {

// What the page does with one queued input event, called by the pump from
// inside whatever wait is running. A click applies the control's own change
// (a tick, a selection, a pick from the speed list) and then reports it to
// the lesson's dispatch; keys go through the lesson's key table.
class PageInput {
public:
    PageInput(Lesson& lesson, WebPort& port, PageElements& page, StageCanvas& canvas, GraphCanvas& graph,
              ShareView& share);

    // Listens for every event the page handles and tells the queue which
    // keys to take from the browser.
    void Listen();
    void Handle(const emscripten::val& event);
    // Fits the stage and the graph pane to the viewport and their canvases
    // to their resolution.
    void FitStage();

private:
    void Click(const std::string& id);
    void ClickControl(Control control);
    // A click or tap on the stage's drawing, where the cards lie.
    void ClickDrawing(const emscripten::val& event);
    void Key(const emscripten::val& event);
    // Enter, Esc or ↓ in the prediction input, and the input left.
    void PredictionKey(const std::string& key);
    void PredictionLeft();
    bool SpeedTextKey(const std::string& key);
    void PickSpeed(int item);
    void ShowSpeedList(bool shown);
    void ShowKeyCard(bool shown);

    Lesson& lesson_;
    WebPort& port_;
    PageElements& page_;
    StageCanvas& canvas_;
    GraphCanvas& graph_;
    ShareView& share_;
    bool speed_list_shown_ = false;
    bool key_card_shown_ = false;
};

}  // namespace hirei::web
