/*
 * Builds the page's objects and runs them: Open prepares the page and the lesson once, then Run
 * pumps events without end. The port's callbacks lead to input_, which is constructed last, so
 * none may run before the constructor has finished.
 */
#include "ui/web/lesson_page.h"

#include <emscripten.h>

#include <limits>

#include "lesson/settings_handlers.h"
#include "ui/web/event_queue.h"
#include "ui/web/page_setup.h"

using emscripten::val;

namespace hirei::web {

// Marks the first frame that shows the whole stage, pictures included, in
// milliseconds since navigation started; the page's tests read it.
// clang-format off
EM_JS(void, MarkFirstFrame, (), {
    const pictures = Array.from(document.images, (image) => image.decode().catch(() => {}));
    Promise.all(pictures).then(() => requestAnimationFrame(() => {
        document.documentElement.dataset.firstFrameMs = performance.now().toFixed(1);
    }));
});
// clang-format on

LessonPage::LessonPage(const val& stage)
    : elements_(BuildPage(stage)),
      canvas_(elements_.canvas),
      graph_(elements_.graph, val::global("getComputedStyle")(elements_.stage)["fontFamily"].as<std::string>()),
      port_(
          elements_, canvas_, graph_, [this](const val& event) { input_.Handle(event); }, [this] { input_.FitStage(); },
          [this](const std::string& setup_text) { share_.Show(setup_text); }),
      lesson_{port_},
      input_(lesson_, port_, elements_, canvas_, graph_, share_) {}

void LessonPage::Open() {
    InstallEventQueue();
    // Both canvases get their scale before the lesson opens.
    input_.FitStage();
    input_.Listen();
    // Qualified, because a plain Open would name this method.
    hirei::Open(lesson_);
    // The address's setup is applied to a lesson that is already open.
    ApplyPageSetup(lesson_);
    port_.SetFocus(Control::ResetButton);
    MarkFirstFrame();
}

void LessonPage::Run() {
    // An infinite deadline sets no time limit on the wait; should a call return, the next one
    // begins.
    for (;;) port_.PumpEventsUntil(std::numeric_limits<double>::infinity());
}

}  // namespace hirei::web
