/*
 * Speaks just enough HTTP/1.1 over a blocking socket for the server tests. Requests go out through
 * Send; Read takes bytes in through Fill, which appends them to buffer_, and cuts one reply off
 * the front, so bytes of a following reply wait there for the next call. A failed connect leaves
 * fd_ at -1, which the other methods check before they use the socket.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace hirei {
namespace {

constexpr int kWaitMs = 10000;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

HttpClient::HttpClient(unsigned port, const std::string& source) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    // Binding before connecting sets the source address the server sees; the local port stays 0,
    // so the kernel picks a free one.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

HttpClient::~HttpClient() {
    if (fd_ >= 0) close(fd_);
}

bool HttpClient::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // One call may take only part of the bytes, hence the loop. With MSG_NOSIGNAL a write to a
        // closed connection returns an error; SIGPIPE would end the test program.
        const ssize_t done = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (done <= 0) return false;
        sent += static_cast<std::size_t>(done);
    }
    return fd_ >= 0;
}

bool HttpClient::Fill() {
    pollfd waiting{fd_, POLLIN, 0};
    if (fd_ < 0 || poll(&waiting, 1, kWaitMs) != 1) return false;
    char chunk[16384];
    const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

std::optional<Reply> HttpClient::Read(bool for_head) {
    std::size_t end;
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) {
        if (!Fill()) return std::nullopt;
    }
    Reply reply;
    // Keeps the CRLF of the last header line, so that the search for a line's end finds one for
    // each line below.
    const std::string head = buffer_.substr(0, end + 2);
    buffer_.erase(0, end + 4);
    std::size_t line_end = head.find("\r\n");
    const std::string status_line = head.substr(0, line_end);
    if (status_line.rfind("HTTP/1.", 0) != 0 || status_line.size() < 12) return std::nullopt;
    // The code begins at index 9, after "HTTP/1.1 "; a line of at least 12 characters has room for
    // its three digits.
    reply.status = std::atoi(status_line.c_str() + 9);
    for (std::size_t at = line_end + 2; at < head.size(); at = line_end + 2) {
        line_end = head.find("\r\n", at);
        const std::string line = head.substr(at, line_end - at);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) return std::nullopt;
        std::size_t value = colon + 1;
        while (value < line.size() && line[value] == ' ') ++value;
        // A header sent twice keeps its last value.
        reply.headers[Lower(line.substr(0, colon))] = line.substr(value);
    }
    std::size_t length = 0;
    if (const auto found = reply.headers.find("content-length"); found != reply.headers.end()) {
        length = std::strtoul(found->second.c_str(), nullptr, 10);
    }
    // An answer to HEAD and a 304 may state the length of content they do not carry; waiting for
    // it would end in a timeout.
    if (for_head || reply.status == 304) length = 0;
    while (buffer_.size() < length) {
        if (!Fill()) return std::nullopt;
    }
    reply.body = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return reply;
}

std::optional<Reply> HttpClient::Get(const std::string& path, const std::string& headers) {
    // Each extra header must bring its own CRLF, since the one added here forms the blank line
    // that ends the request.
    if (!Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n")) return std::nullopt;
    return Read();
}

bool HttpClient::ClosedByServer() {
    pollfd waiting{fd_, POLLIN, 0};
    if (fd_ < 0) return true;
    if (poll(&waiting, 1, kWaitMs) != 1) return false;
    char byte;
    // Peeking leaves the byte for a later Read. End of stream gives 0 and a reset -1; a byte of an
    // unread reply gives 1, so replies must be read before asking.
    return recv(fd_, &byte, 1, MSG_PEEK) <= 0;
}

}  // namespace hirei
