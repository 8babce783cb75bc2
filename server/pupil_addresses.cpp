/*
 * Turns the kernel's interface list and routing tables into an ordered list of addresses.
 * ReadNetworkInterfaces gathers flags and addresses in a map keyed by interface name, then looks
 * in /sys for hardware and in /proc for default routes. The route readers only fill in interfaces
 * the map already holds, so they run last. PupilAddresses reads nothing from the system: it ranks
 * the interfaces it is given, sorts them and filters their addresses.
 */
#include "server/pupil_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace hirei {
namespace {

// Also true for an IPv4-mapped IPv6 address and for text that is no address at all, so the caller
// skips those too. ipv6 is set only when the text parses, so read it only after a false result.
bool IsLinkLocalOrLoopback(const std::string& text, bool& ipv6) {
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        ipv6 = false;
        const std::uint32_t address = ntohl(v4.s_addr);
        // 169.254.0.0/16 and 127.0.0.0/8.
        return (address >> 16) == 0xa9fe || (address >> 24) == 127;
    }
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        ipv6 = true;
        return IN6_IS_ADDR_LINKLOCAL(&v6) || IN6_IS_ADDR_LOOPBACK(&v6) || IN6_IS_ADDR_V4MAPPED(&v6);
    }
    return true;
}

// Where an interface stands in the list, or nothing when it is left out.
std::optional<std::tuple<int, unsigned>> RankOf(const NetworkInterface& interface) {
    if (!interface.up || interface.loopback || interface.point_to_point) return std::nullopt;
    // The smaller pair stands first: Ethernet at metric 100 gives {0, 100}, ahead of Wi-Fi at {0,
    // 600}. An interface with both kinds of route ranks by its IPv4 metric. The virtual test comes
    // last, so a bridge that carries a default route still counts.
    if (interface.ipv4_default_route) return std::tuple{0, *interface.ipv4_default_route};
    if (interface.ipv6_default_route) return std::tuple{1, *interface.ipv6_default_route};
    if (!interface.virtual_device) return std::tuple{2, 0u};
    return std::nullopt;
}

void KeepLowest(std::optional<unsigned>& kept, unsigned metric) {
    if (!kept || metric < *kept) kept = metric;
}

// /proc/net/route: Iface Destination Gateway Flags RefCnt Use Metric Mask
// ..., numbers in hex; a default route goes to 0 with the mask 0.
void ReadIpv4DefaultRoutes(std::map<std::string, NetworkInterface>& interfaces) {
    std::ifstream table("/proc/net/route");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, mask;
        unsigned flags = 0, references = 0, uses = 0, metric = 0;
        // Only the flags are read in hex. Without the switch back to decimal, a metric of 100
        // would be taken as 256.
        fields >> name >> destination >> gateway >> std::hex >> flags >> std::dec >> references >> uses >> metric >>
            mask;
        const bool route_up = (flags & 0x1) != 0;
        if (fields && route_up && destination == "00000000" && mask == "00000000" && interfaces.count(name)) {
            KeepLowest(interfaces[name].ipv4_default_route, metric);
        }
    }
}

// /proc/net/ipv6_route: destination, its prefix length, source, its prefix
// length, next hop, metric, references, uses, flags, interface; in hex.
void ReadIpv6DefaultRoutes(std::map<std::string, NetworkInterface>& interfaces) {
    std::ifstream table("/proc/net/ipv6_route");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, source_prefix, next_hop, name;
        unsigned metric = 0, references = 0, uses = 0, flags = 0;
        // Here hex stays on to the end, so a metric written 00000400 is 1024.
        fields >> destination >> prefix >> source >> source_prefix >> next_hop >> std::hex >> metric >> references >>
            uses >> flags >> name;
        const bool route_up = (flags & 0x1) != 0;
        const bool rejects = (flags & 0x200) != 0;
        if (fields && route_up && !rejects && destination == std::string(32, '0') && prefix == "00" &&
            interfaces.count(name)) {
            KeepLowest(interfaces[name].ipv6_default_route, metric);
        }
    }
}

}  // namespace

std::vector<std::string> PupilAddresses(const std::vector<NetworkInterface>& interfaces, bool with_ipv6) {
    std::vector<std::tuple<int, unsigned, std::string, const NetworkInterface*>> ranked;
    for (const NetworkInterface& interface : interfaces) {
        if (const auto rank = RankOf(interface)) {
            ranked.emplace_back(std::get<0>(*rank), std::get<1>(*rank), interface.name, &interface);
        }
    }
    // Interfaces with equal rank and metric go by name; the pointer is left out, so the order
    // never depends on memory.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    std::vector<std::string> addresses;
    for (const auto& entry : ranked) {
        // Held back until the interface's IPv4 addresses are all in, as the kernel may list the
        // two kinds mixed.
        std::vector<std::string> ipv6_addresses;
        for (const std::string& text : std::get<3>(entry)->addresses) {
            bool ipv6 = false;
            if (IsLinkLocalOrLoopback(text, ipv6)) continue;
            if (!ipv6) {
                addresses.push_back(text);
            } else if (with_ipv6) {
                ipv6_addresses.push_back(text);
            }
        }
        addresses.insert(addresses.end(), ipv6_addresses.begin(), ipv6_addresses.end());
    }
    return addresses;
}

std::vector<NetworkInterface> ReadNetworkInterfaces() {
    std::map<std::string, NetworkInterface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        // An interface has one entry for each of its addresses, so the map merges them by name.
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            NetworkInterface& interface = interfaces[entry->ifa_name];
            interface.name = entry->ifa_name;
            interface.up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
            interface.loopback = entry->ifa_flags & IFF_LOOPBACK;
            interface.point_to_point = entry->ifa_flags & IFF_POINTOPOINT;
            // An entry without an address has still recorded the interface and its flags. Families
            // other than the two below leave the pointer null and add no text.
            if (!entry->ifa_addr) continue;
            char text[INET6_ADDRSTRLEN] = {};
            const int family = entry->ifa_addr->sa_family;
            const void* address = nullptr;
            if (family == AF_INET) address = &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
            if (family == AF_INET6) address = &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
            if (address && inet_ntop(family, address, text, sizeof text)) interface.addresses.push_back(text);
        }
        freeifaddrs(list);
    }
    std::vector<NetworkInterface> found;
    for (auto& [name, interface] : interfaces) {
        std::error_code ignored;
        // The error_code overload does not throw; a lookup that fails counts as virtual.
        interface.virtual_device = !std::filesystem::exists("/sys/class/net/" + name + "/device", ignored);
    }
    ReadIpv4DefaultRoutes(interfaces);
    ReadIpv6DefaultRoutes(interfaces);
    for (auto& entry : interfaces) found.push_back(std::move(entry.second));
    return found;
}

}  // namespace hirei
