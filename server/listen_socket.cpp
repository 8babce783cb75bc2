/*
 * Turns the two command-line values into a listening TCP socket. ReadHost and ReadPort check the
 * text and return either a value or a message to show. OpenListenSocket takes the checked values,
 * puts the port into a copy of the address and goes through socket, bind and listen; when one of
 * these fails, it closes what it opened and leaves the reason in error.
 */
#include "server/listen_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace hirei {
namespace {

// Room for a class's connections arriving at the same moment.
constexpr int kBacklog = 4096;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::variant<ListenAddress, std::string> ReadHost(std::string_view text) {
    std::string_view bare = text;
    // Brackets come off only as a pair; one on a single side stays in the text, and inet_pton then
    // refuses it. The size check keeps front() and back() off an empty text.
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    ListenAddress host;
    host.text = std::string(bare);
    // Both pointers look at the same zero-filled storage, so the port stays 0 until
    // OpenListenSocket sets it.
    auto* v4 = reinterpret_cast<sockaddr_in*>(&host.address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&host.address);
    if (inet_pton(AF_INET, host.text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        host.size = sizeof(sockaddr_in);
        host.every_network = v4->sin_addr.s_addr == htonl(INADDR_ANY);
        return host;
    }
    if (inet_pton(AF_INET6, host.text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        host.size = sizeof(sockaddr_in6);
        host.ipv6 = true;
        host.every_network = IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr);
        return host;
    }
    return "--host takes an address of this machine, such as 192.168.1.20, or 0.0.0.0 for every network; not " +
           Quoted(text);
}

std::variant<unsigned, std::string> ReadPort(std::string_view text) {
    unsigned port = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is not a digit, so "80a" leaves end short of
    // the text's end and is refused. The length limit also turns away padded numbers such as
    // "000080".
    if (text.empty() || text.size() > 5 || failure != std::errc() || end != text.data() + text.size() || port > 65535) {
        return "--port takes a number from 1 to 65535 (0 picks a free one); not " + Quoted(text);
    }
    return port;
}

int OpenListenSocket(const ListenAddress& host, unsigned port, unsigned& bound_port, std::string& error) {
    // A copy, since host is const and carries no port. The port goes in by network byte order,
    // hence htons here and ntohs on the way back.
    sockaddr_storage address = host.address;
    if (host.ipv6) {
        reinterpret_cast<sockaddr_in6*>(&address)->sin6_port = htons(static_cast<std::uint16_t>(port));
    } else {
        reinterpret_cast<sockaddr_in*>(&address)->sin_port = htons(static_cast<std::uint16_t>(port));
    }
    const std::string where = (host.ipv6 ? "[" + host.text + "]" : host.text) + " port " + std::to_string(port);
    const int fd = socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = "cannot serve on " + where + ": " + std::strerror(errno);
        return -1;
    }
    const int yes = 1;
    // A restart binds at once, while the last run's closed connections
    // linger; Linux still refuses a port that another server listens on.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (host.ipv6) {
        // Set explicitly, as the system's default can differ, and before bind, after which Linux
        // refuses the change. 0 lets the socket on every network take IPv4 as well.
        const int only_v6 = host.every_network ? 0 : 1;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only_v6, sizeof only_v6);
    }
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), host.size) != 0) {
        // Kept at once, because close may overwrite errno before the cases below read it.
        const int failure = errno;
        close(fd);
        if (failure == EADDRINUSE) {
            error = "port " + std::to_string(port) + " is in use on " +
                    (host.every_network ? "this machine" : host.text) + "; pick another with --port";
        } else if (failure == EADDRNOTAVAIL) {
            error = host.text + " is not an address of this machine; 0.0.0.0 serves every network";
        } else if (failure == EACCES) {
            error = "port " + std::to_string(port) + " needs administrator rights; pick one above 1023 with --port";
        } else {
            error = "cannot serve on " + where + ": " + std::strerror(failure);
        }
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t bound_size = sizeof bound;
    // For port 0 the system picks the number, and getsockname is how it becomes known.
    if (listen(fd, kBacklog) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &bound_size) != 0) {
        error = "cannot serve on " + where + ": " + std::strerror(errno);
        close(fd);
        return -1;
    }
    // Set only on success; after a failure bound_port keeps the caller's value.
    bound_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                   : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return fd;
}

}  // namespace hirei
