#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hirei {

// Where the server listens: one of the machine's addresses, or every
// network (0.0.0.0 for IPv4, :: for IPv6 and IPv4).
struct ListenAddress {
    sockaddr_storage address{};
    socklen_t size = 0;
    // As typed, without brackets: "0.0.0.0", "192.168.1.20", "::1".
    std::string text;
    bool every_network = false;
    bool ipv6 = false;
};

// Reads --host: a numeric IPv4 address in four decimal parts or an IPv6
// address, in brackets or not. Shorthands such as "0" or "127.1" are
// refused, as they read as something other than what a teacher meant.
// Returns the address, or the one line that says what is wrong.
std::variant<ListenAddress, std::string> ReadHost(std::string_view text);

// Reads --port: 1 to 65535, or 0 for any free port. Returns the port, or
// the one line that says what is wrong.
std::variant<unsigned, std::string> ReadPort(std::string_view text);

// A listening TCP socket on the address and port; an IPv6 socket on ::
// takes IPv4 too. The port actually bound (the one picked for 0) goes to
// bound_port. Returns the socket, or -1 with the reason in error, in words
// a teacher acts on (a port in use, an address the machine does not have).
int OpenListenSocket(const ListenAddress& host, unsigned port, unsigned& bound_port, std::string& error);

}  // namespace hirei
