#pragma once

#include <QString>

#include "server/listen_socket.h"

class QCommandLineParser;

namespace hirei {

// The command-line options that serve the page: --serve, with --host ADDR
// (every IPv4 network by default) and --port N (8080 by default).
struct ServeOptions {
    bool serve = false;
    ListenAddress host;
    unsigned port = 0;
    // Set when an option's value cannot be used; says why.
    QString error;
};

void AddServeOptions(QCommandLineParser& parser);
// After the parser has parsed the command line.
ServeOptions ReadServeOptions(const QCommandLineParser& parser);

}  // namespace hirei
