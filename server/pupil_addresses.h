#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hirei {

// A network interface of this machine as the kernel describes it.
struct NetworkInterface {
    std::string name;
    // Up with a link (a cable plugged in, a Wi-Fi joined).
    bool up = false;
    bool loopback = false;
    // A link to one other end: a VPN or a tunnel, never the class's network.
    bool point_to_point = false;
    // No hardware behind it: containers' and virtual machines' bridges and
    // pairs, bonds, VLANs.
    bool virtual_device = false;
    // The metrics of the lowest default routes through it, if any.
    std::optional<unsigned> ipv4_default_route;
    std::optional<unsigned> ipv6_default_route;
    // Its addresses in the order the kernel lists them, as text.
    std::vector<std::string> addresses;
};

// The addresses pupils can open, best first: every address of the
// interface with the default route (the lowest metric first, IPv4 before
// IPv6 routes), then those of the other interfaces with hardware behind
// them, by name. Left out: interfaces that are down, loopback,
// point-to-point or virtual without the default route, link-local
// addresses, and IPv6 addresses unless with_ipv6. Within an interface,
// its IPv4 addresses come before its IPv6 ones.
std::vector<std::string> PupilAddresses(const std::vector<NetworkInterface>& interfaces, bool with_ipv6);

// This machine's interfaces, their flags and default routes, as the kernel
// reports them now.
std::vector<NetworkInterface> ReadNetworkInterfaces();

}  // namespace hirei
