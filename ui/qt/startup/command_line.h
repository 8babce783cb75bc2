#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include "ui/qt/startup/serve_options.h"
#include "ui/qt/startup/view_options.h"

namespace hirei {

// What the command line asks for. When exit_status is set the program
// prints text (on standard output for status 0, else on standard error)
// and ends before any window or display is needed.
struct CommandLine {
    std::optional<int> exit_status;
    std::string text;
    // How the window starts: its zoom and whether in full screen.
    ViewOptions view;
    // Whether and where the page is served.
    ServeOptions serve;
    // The setup the lesson opens with (--setup), as a page's link has it.
    std::optional<std::string> setup{};
};

// Reads the program's arguments, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace hirei
