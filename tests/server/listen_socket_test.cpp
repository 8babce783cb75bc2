/*
 * Takes the listening side from command-line text to an open socket. ReadHost and ReadPort return
 * either the parsed value or a full error sentence in a variant, so the tests check which
 * alternative is held before they compare it. OpenListenSocket then takes the parsed address,
 * returns a descriptor or -1, and reports the chosen port and the error text through its last two
 * arguments.
 */
#include "server/listen_socket.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace hirei {
namespace {

TEST(ListenSocket, HostsAreNumericAddressesWrittenInFull) {
    const struct {
        const char* text;
        const char* address;
        bool every_network;
        bool ipv6;
    } good[] = {
        {"0.0.0.0", "0.0.0.0", true, false},
        {"127.0.0.1", "127.0.0.1", false, false},
        {"192.168.1.20", "192.168.1.20", false, false},
        {"::", "::", true, true},
        {"[::]", "::", true, true},
        {"::1", "::1", false, true},
        {"[2001:db8::20]", "2001:db8::20", false, true},
    };
    for (const auto& c : good) {
        const auto host = ReadHost(c.text);
        ASSERT_TRUE(std::holds_alternative<ListenAddress>(host)) << c.text;
        // The brackets of an IPv6 host are dropped on the way in: [::] is stored as ::.
        EXPECT_EQ(std::get<ListenAddress>(host).text, c.address);
        EXPECT_EQ(std::get<ListenAddress>(host).every_network, c.every_network) << c.text;
        EXPECT_EQ(std::get<ListenAddress>(host).ipv6, c.ipv6) << c.text;
    }
    // "0" and "127.1" are shorthands that other tools read as addresses a
    // teacher did not mean; names are not looked up.
    for (const char* text : {"0", "127.1", "0x7f000001", "010.0.0.1", "localhost", "", "192.168.1.256", "[::1",
                             "fe80::1%eth0", " 127.0.0.1"}) {
        // The refused text is quoted unchanged, leading blank included, so the whole message can
        // be rebuilt from it.
        const auto host = ReadHost(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(host)) << text;
        EXPECT_EQ(std::get<std::string>(host),
                  std::string("--host takes an address of this machine, such as 192.168.1.20, or 0.0.0.0 for every "
                              "network; not \"") +
                      text + "\"");
    }
}

TEST(ListenSocket, PortsFromZeroTo65535) {
    // The first pair fixes the element type, a C string and an unsigned, for the plain braces
    // after it.
    for (const auto& [text, port] : {std::pair{"0", 0u}, {"1", 1u}, {"8080", 8080u}, {"65535", 65535u}}) {
        EXPECT_EQ(std::get<unsigned>(ReadPort(text)), port) << text;
    }
    // The form counts as well as the value: 000008080 is refused although it would read as 8080,
    // and so is 80 with a blank in front.
    for (const char* text : {"65536", "-1", "", "80a", " 80", "8080 ", "0x50", "000008080", "1e3"}) {
        const auto port = ReadPort(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(port)) << text;
        EXPECT_EQ(std::get<std::string>(port),
                  std::string("--port takes a number from 1 to 65535 (0 picks a free one); not \"") + text + "\"");
    }
}

TEST(ListenSocket, APortInUseAndAnAddressOfAnotherMachineSaySo) {
    const ListenAddress loopback = std::get<ListenAddress>(ReadHost("127.0.0.1"));
    unsigned port = 0;
    std::string error;
    // Port 0 asks for a free port, and the one chosen comes back in port. The socket stays open
    // while the next two attempts are made, for they need the port to be taken.
    const int first = OpenListenSocket(loopback, 0, port, error);
    ASSERT_GE(first, 0) << error;
    EXPECT_NE(port, 0u);
    unsigned again = 0;
    EXPECT_EQ(OpenListenSocket(loopback, port, again, error), -1);
    EXPECT_EQ(error, "port " + std::to_string(port) + " is in use on 127.0.0.1; pick another with --port");
    EXPECT_EQ(OpenListenSocket(std::get<ListenAddress>(ReadHost("0.0.0.0")), port, again, error), -1);
    EXPECT_EQ(error, "port " + std::to_string(port) + " is in use on this machine; pick another with --port");
    close(first);

    // An address kept for documentation, which no machine has.
    EXPECT_EQ(OpenListenSocket(std::get<ListenAddress>(ReadHost("198.51.100.7")), 0, again, error), -1);
    // Port 0 was asked for, so a busy port cannot be the reason; the address itself cannot be
    // bound.
    EXPECT_EQ(error, "198.51.100.7 is not an address of this machine; 0.0.0.0 serves every network");
}

}  // namespace
}  // namespace hirei
