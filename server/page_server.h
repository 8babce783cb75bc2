#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/listen_socket.h"
#include "server/request_rate.h"

struct MHD_Daemon;
struct MHD_Response;

namespace hirei {

class PageFiles;

// What no client, and no flood of clients, may take from the others.
struct ServerLimits {
    // Open connections in all, lowered to what the process may open.
    unsigned connections = 4000;
    // Open connections from one address: a browser opens six.
    unsigned connections_per_client = 32;
    // Memory for one connection's request line and headers and its replies'
    // headers; a request whose headers do not fit is refused and closed.
    std::size_t memory_per_connection = 32 * 1024;
    // A connection that sends and takes nothing for this long is closed.
    unsigned idle_seconds = 20;
    // Requests from one address (an IPv6 client by its /64 network).
    RateLimit rate;
    // Threads that accept and answer, each waiting on its own connections.
    unsigned threads = 4;
};

// Serves the page's folder over HTTP/1.1 with keep-alive, GET and HEAD
// only: the folder's regular files by plain names ("/" is index.html),
// with their Content-Type, X-Content-Type-Options: nosniff, an ETag of
// their content and Cache-Control: no-cache, so a browser asks each time
// and gets 304 while its copy is current. Everything else answers 404
// (405 for other methods, 429 past the rate, 503 for a file being
// written). Prints nothing; a client that goes away costs nothing but its
// connection. Stops when destroyed.
class PageServer {
public:
    // Starts serving, or returns nothing with the reason in error.
    static std::unique_ptr<PageServer> Start(const std::filesystem::path& folder, const ListenAddress& host,
                                             unsigned port, std::string& error, const ServerLimits& limits = {});
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;
    ~PageServer();

    // The page's addresses ("http://192.168.1.20:8080/"), in the order
    // pupils need them; never empty.
    const std::vector<std::string>& addresses() const { return addresses_; }
    // The address to hand to the class: the first of them. A setup's
    // fragment ("#lesson=inverse") follows it directly.
    const std::string& PageAddress() const { return addresses_.front(); }
    // The lines that tell the teacher what to open, ending in a newline.
    const std::string& Announcement() const { return announcement_; }
    unsigned port() const { return port_; }

private:
    PageServer() = default;
    struct Answers;

    std::unique_ptr<PageFiles> files_;
    std::unique_ptr<RequestRate> rate_;
    std::unique_ptr<Answers> answers_;
    MHD_Daemon* daemon_ = nullptr;
    unsigned port_ = 0;
    std::vector<std::string> addresses_;
    std::string announcement_;
};

}  // namespace hirei
