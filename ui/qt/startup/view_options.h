#pragma once

#include <QString>

#include <optional>

class QCommandLineParser;

namespace hirei {

// The command-line options of the view: --scale F starts at zoom factor F,
// --fullscreen starts in full screen.
struct ViewOptions {
    std::optional<double> scale;
    bool full_screen = false;
    // Set when an option's value cannot be used; says why.
    QString error;
};

void AddViewOptions(QCommandLineParser& parser);
// After the parser has parsed the command line.
ViewOptions ReadViewOptions(const QCommandLineParser& parser);

}  // namespace hirei
