#include <emscripten/val.h>

#include "ui/web/lesson_page.h"

int main() {
    // main never returns: the page and everything in it live on its stack,
    // which the frame waits suspend and resume.
    hirei::web::LessonPage page(
        emscripten::val::global("document").call<emscripten::val>("getElementById", emscripten::val("stage")));
    page.Open();
    page.Run();
}
