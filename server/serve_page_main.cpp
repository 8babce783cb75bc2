// Serves a built page's folder without the window, as scripts/web does:
//   hirei_serve_page FOLDER [--host ADDR] [--port N]
// Prints the addresses to open; Ctrl+C stops it quietly.
#include <signal.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "server/listen_socket.h"
#include "server/page_server.h"

namespace {

int Fail(const std::string& why, int status) {
    std::fprintf(stderr, "hirei_serve_page: %s\n", why.c_str());
    if (status == 2) std::fputs("usage: hirei_serve_page FOLDER [--host ADDR] [--port N]\n", stderr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string host_text = "127.0.0.1";
    std::string port_text = "8080";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--host" || argument == "--port") {
            if (i + 1 == argc) return Fail(std::string(argument) + " needs a value", 2);
            (argument == "--host" ? host_text : port_text) = argv[++i];
        } else if (argument.substr(0, 1) == "-" || !folder.empty()) {
            return Fail("unexpected argument '" + std::string(argument) + "'", 2);
        } else {
            folder = argument;
        }
    }
    if (folder.empty()) return Fail("names no folder to serve", 2);
    const auto host = hirei::ReadHost(host_text);
    if (const auto* why = std::get_if<std::string>(&host)) return Fail(*why, 2);
    const auto port = hirei::ReadPort(port_text);
    if (const auto* why = std::get_if<std::string>(&port)) return Fail(*why, 2);

    // Ctrl+C and a stop are waited for here, in no other thread.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::string error;
    const auto server =
        hirei::PageServer::Start(folder, std::get<hirei::ListenAddress>(host), std::get<unsigned>(port), error);
    if (!server) return Fail(error, 1);
    std::fputs(server->Announcement().c_str(), stdout);
    std::fputs("Ctrl+C stops.\n", stdout);
    std::fflush(stdout);
    int stop = 0;
    sigwait(&stops, &stop);
    return 0;
}
