#include "bench/x_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/process_usage.h"

namespace hirei::bench {
namespace {

// A listener on the abstract socket of display number, as a local X server
// makes; closed at the end.
class FakeServer {
public:
    explicit FakeServer(int number) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        const std::string path = std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        listening_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0;
    }
    ~FakeServer() { close(fd_); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// A display number no real server uses, the same for the whole test.
int UnusedNumber() { return 40000 + static_cast<int>(getpid() % 20000); }

TEST(XServerOfDisplay, IsTheProcessListeningOnTheDisplaysLocalSocket) {
    const int number = UnusedNumber();
    EXPECT_EQ(XServerPid(":" + std::to_string(number)), std::nullopt) << "no one listens yet";
    const FakeServer server(number);
    ASSERT_TRUE(server.listening());
    const std::string n = std::to_string(number);
    for (const std::string& display : std::vector<std::string>{":" + n, ":" + n + ".0", "unix:" + n}) {
        EXPECT_EQ(XServerPid(display), getpid()) << display;
    }
    for (const std::string& display :
         std::vector<std::string>{"elsewhere:" + n, "10.0.0.1:" + n, ":", ":x" + n, "", n}) {
        EXPECT_EQ(XServerPid(display), std::nullopt) << display;
    }
}

TEST(XServerOfDisplay, AnotherProcessesCpuIsReadUntilItIsGone) {
    // Some CPU, then a sleep: the kernel counts a thread's time as it stops.
    const double start = ProcessCpuMs();
    while (ProcessCpuMs() - start < 5) {
    }
    usleep(1000);
    EXPECT_GE(OtherProcessCpuMs(getpid()), 5);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_THROW(OtherProcessCpuMs(child), std::runtime_error);
}

}  // namespace
}  // namespace hirei::bench
