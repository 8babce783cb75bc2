#pragma once

#include <optional>
#include <string>

namespace hirei {

// Why the window cannot be shown, or nothing when a display is there (or
// the user chose a platform, such as offscreen, that needs none).
std::optional<std::string> MissingDisplay();

}  // namespace hirei
