#pragma once

#include <emscripten/val.h>

#include <string>

namespace hirei::web {

// Shows text in the clock box with its figures whole, as the window does:
// at the box's own size when they fit, else at the largest smaller size at
// which they do, with the end of the text in sight.
void ShowClockText(emscripten::val& box, const std::string& text);

}  // namespace hirei::web
