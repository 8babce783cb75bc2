#pragma once

#include "lesson/lesson.h"

namespace hirei::web {

// The lesson just opened takes the setup in the page's address after "#"
// (lesson/lesson_setup.h). Each problem of it goes to the console, and all
// of them to a note over the top of the stage that a teacher sees and
// closes. A new fragment, typed or followed, loads the page again, so that
// its setup starts a fresh lesson.
void ApplyPageSetup(Lesson& lesson);

}  // namespace hirei::web
