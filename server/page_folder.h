#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace hirei {

// The page that the program serves, found from the program's own path: in
// a build folder the page built beside the program (page/), else the one
// installed with it (../share/hirei/page from its bin/). Returns the
// folder, or the one line that says where it looked.
std::variant<std::filesystem::path, std::string> FindPageFolder(const std::filesystem::path& program);

// The running program's own path.
std::filesystem::path ThisProgram();

}  // namespace hirei
