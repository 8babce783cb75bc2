/*
 * Checks two steps apart: choosing and ordering the addresses worth giving to pupils from a list
 * of network interfaces, and turning such addresses into links and an announcement. The interfaces
 * are built by hand, so the tests need no real network. The last test starts from plain address
 * lists and a host to listen on.
 */
#include "server/pupil_addresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/page_addresses.h"

namespace hirei {
namespace {

using Addresses = std::vector<std::string>;

NetworkInterface Up(std::string name, Addresses addresses) {
    NetworkInterface interface;
    interface.name = std::move(name);
    interface.up = true;
    interface.addresses = std::move(addresses);
    return interface;
}

// A teacher's laptop: Wi-Fi with the default route and two addresses, a
// wired port without it, the loopback, a container bridge, a virtual
// machine's bridge, a container's pair, a VPN, a cable unplugged.
std::vector<NetworkInterface> Laptop() {
    NetworkInterface lo = Up("lo", {"127.0.0.1", "::1"});
    lo.loopback = true;
    NetworkInterface docker = Up("docker0", {"172.17.0.1", "fe80::42:acff:fe11:1"});
    docker.virtual_device = true;
    NetworkInterface virbr = Up("virbr0", {"192.168.122.1"});
    virbr.virtual_device = true;
    NetworkInterface veth = Up("veth1a2b", {"169.254.10.20", "fe80::1"});
    veth.virtual_device = true;
    NetworkInterface vpn = Up("tun0", {"10.8.0.6"});
    vpn.point_to_point = true;
    vpn.virtual_device = true;
    NetworkInterface unplugged = Up("enp0s31f6", {"192.168.50.9"});
    unplugged.up = false;
    // Metric 100 beats the Wi-Fi's 600, so the down flag alone must keep this cable's address out
    // of the result.
    unplugged.ipv4_default_route = 100;
    // A link-local address stands first and the kinds are mixed: the result must drop fe80::aa:bb
    // and put both IPv4 addresses ahead of the IPv6 one.
    NetworkInterface wifi = Up("wlp2s0", {"fe80::aa:bb", "192.168.1.20", "2001:db8:1::20", "192.168.1.21"});
    wifi.ipv4_default_route = 600;
    wifi.ipv6_default_route = 1024;
    NetworkInterface usb = Up("enx00e04c", {"10.1.2.3"});
    // In the order the kernel lists them: the right one comes late.
    return {lo, docker, unplugged, virbr, veth, vpn, usb, wifi};
}

TEST(PupilAddresses, TheDefaultRoutesInterfaceFirstWithEveryAddressThenOtherHardware) {
    EXPECT_EQ(PupilAddresses(Laptop(), false), (Addresses{"192.168.1.20", "192.168.1.21", "10.1.2.3"}));
    // The second argument lets IPv6 in: 2001:db8:1::20 joins after its interface's IPv4 addresses,
    // still ahead of the next interface's 10.1.2.3.
    EXPECT_EQ(PupilAddresses(Laptop(), true),
              (Addresses{"192.168.1.20", "192.168.1.21", "2001:db8:1::20", "10.1.2.3"}));
}

TEST(PupilAddresses, DefaultRoutesByMetricAndAVirtualBridgeThatCarriesThem) {
    // A desktop whose network runs through a bridge, and a second uplink.
    NetworkInterface bridge = Up("br0", {"192.168.0.5"});
    bridge.virtual_device = true;
    bridge.ipv4_default_route = 425;
    NetworkInterface lte = Up("wwan0", {"100.64.3.4"});
    lte.ipv4_default_route = 700;
    NetworkInterface v6_only = Up("eth1", {"2001:db8:2::7", "10.0.0.7"});
    // The lowest metric here, but for IPv6: with IPv6 left out it ranks behind the IPv4 routes at
    // 425 and 700, yet before eth2, which has no default route.
    v6_only.ipv6_default_route = 100;
    NetworkInterface plain = Up("eth2", {"172.20.0.2"});
    EXPECT_EQ(PupilAddresses({plain, lte, v6_only, bridge}, false),
              (Addresses{"192.168.0.5", "100.64.3.4", "10.0.0.7", "172.20.0.2"}));
}

TEST(PupilAddresses, NoneWhenOnlyTheLoopbackAndLinkLocalAddressesAreThere) {
    NetworkInterface lo = Up("lo", {"127.0.0.1", "::1"});
    lo.loopback = true;
    // eth0 is up and IPv6 is asked for, so what rules it out is the kind of its addresses.
    EXPECT_EQ(PupilAddresses({lo, Up("eth0", {"169.254.3.3", "fe80::3"})}, true), Addresses{});
}

// std::get throws if the text did not give a ListenAddress, so a mistyped host fails the test.
ListenAddress Host(const char* text) { return std::get<ListenAddress>(ReadHost(text)); }

TEST(PageAddresses, EveryNetworkListsThePupilsAddressesAndOneAddressItself) {
    const PageAddresses every = AddressesToOpen(Host("0.0.0.0"), 8080, {"192.168.1.20", "10.1.2.3"});
    EXPECT_EQ(every.urls, (Addresses{"http://192.168.1.20:8080/", "http://10.1.2.3:8080/"}));
    EXPECT_EQ(every.announcement,
              "Serving the page to the class. Pupils open:\n  http://192.168.1.20:8080/\n  http://10.1.2.3:8080/\n");
    // An IPv6 address needs brackets in a URL to part it from the port, and the port is written
    // even when it is 80.
    EXPECT_EQ(AddressesToOpen(Host("::"), 80, {"192.168.1.20", "2001:db8::20"}).urls,
              (Addresses{"http://192.168.1.20:80/", "http://[2001:db8::20]:80/"}));

    const PageAddresses alone = AddressesToOpen(Host("0.0.0.0"), 8080, {});
    EXPECT_EQ(alone.urls, Addresses{"http://127.0.0.1:8080/"});
    EXPECT_EQ(alone.announcement,
              "No network is connected: only this machine can open the page, at:\n  http://127.0.0.1:8080/\n");

    const PageAddresses loopback = AddressesToOpen(Host("127.0.0.1"), 8081, {"192.168.1.20"});
    EXPECT_EQ(loopback.announcement, "Serving the page to this machine only, at:\n  http://127.0.0.1:8081/\n");
    EXPECT_EQ(AddressesToOpen(Host("[::1]"), 8081, {}).urls, Addresses{"http://[::1]:8081/"});
    const PageAddresses one = AddressesToOpen(Host("192.168.1.21"), 8080, {"192.168.1.20", "192.168.1.21"});
    EXPECT_EQ(one.announcement, "Serving the page. Pupils open:\n  http://192.168.1.21:8080/\n");
}

}  // namespace
}  // namespace hirei
