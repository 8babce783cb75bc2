#pragma once

#include <map>
#include <optional>
#include <string>

namespace hirei {

// One answer as it came over the wire; header names in lower case.
struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;
    std::string body;
    // The header's value, empty when it was not sent.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

// A client connection speaking raw HTTP/1.1 on loopback, from a source
// address of its own (any of 127.0.0.0/8), so that each test client is a
// client of its own to the server. Every wait ends within ten seconds.
class HttpClient {
public:
    HttpClient(unsigned port, const std::string& source = "127.0.0.1");
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    bool connected() const { return fd_ >= 0; }
    bool Send(const std::string& bytes);
    // The next answer; for_head: one without a body whatever its length.
    std::optional<Reply> Read(bool for_head = false);
    // Sends "GET path" with the extra header lines given and reads the answer.
    std::optional<Reply> Get(const std::string& path, const std::string& headers = "");
    // Whether the server has closed the connection (nothing more to read).
    bool ClosedByServer();

private:
    bool Fill();

    int fd_ = -1;
    std::string buffer_;
};

}  // namespace hirei
