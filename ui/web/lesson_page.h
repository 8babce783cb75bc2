#pragma once

#include <emscripten/val.h>

#include "lesson/lesson.h"
#include "ui/web/graph_canvas.h"
#include "ui/web/page_input.h"
#include "ui/web/page_layout.h"
#include "ui/web/share_view.h"
#include "ui/web/stage_canvas.h"
#include "ui/web/web_port.h"

namespace hirei::web {

// The page the lesson runs in: its elements, the canvas, the port, the
// lesson and the page's handling of input, for the program's whole life.
class LessonPage {
public:
    explicit LessonPage(const emscripten::val& stage);

    // Fits the stage, starts listening, opens the lesson as the desktop
    // window does at start-up with the setup of the page's address, and
    // gives the reset button the focus.
    void Open();
    // The program's idle loop: waits for the next input event and handles
    // it, for ever.
    [[noreturn]] void Run();

private:
    PageElements elements_;
    ShareView share_;
    StageCanvas canvas_;
    GraphCanvas graph_;
    WebPort port_;
    Lesson lesson_;
    PageInput input_;
};

}  // namespace hirei::web
