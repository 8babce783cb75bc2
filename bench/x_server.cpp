/*
 * Finds the process that serves a local display by connecting to its socket and asking the kernel
 * who is at the other end, and adds up a process's CPU time over its threads in /proc. XServerPid
 * gives none for a display it cannot resolve, while OtherProcessCpuMs throws when it can read no
 * thread.
 */
#include "bench/x_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace hirei::bench {
namespace {

// The display's number, or none for one that is not local.
std::optional<std::string> LocalDisplayNumber(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return std::nullopt;
    std::string number = display.substr(colon + 1);
    // Drops the screen: 9.0 becomes 9, and a number without a dot is kept whole.
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return number;
}

// The peer of a connection to the socket at path (abstract when it begins
// with a NUL), or none.
std::optional<pid_t> PeerOf(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
    // An abstract name is as long as this length says, NULs included, so passing the size of the
    // whole struct would name another socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    std::optional<pid_t> pid;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0) {
        pid = peer.pid;
    }
    close(fd);
    return pid;
}

}  // namespace

std::optional<pid_t> XServerPid(const std::string& display) {
    const std::optional<std::string> number = LocalDisplayNumber(display);
    if (!number) return std::nullopt;
    const std::string path = "/tmp/.X11-unix/X" + *number;
    if (const std::optional<pid_t> pid = PeerOf(path)) return pid;
    return PeerOf(std::string(1, '\0') + path);
}

double OtherProcessCpuMs(pid_t pid) {
    // Each thread's time on the processor in nanoseconds, the first field
    // of its schedstat.
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // Takes the error in place of an exception, so a process that is gone gives an empty loop and
    // then the throw below.
    std::error_code error;
    double ns = 0;
    // Tells a process that has used 0 ns from one with no readable thread.
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double thread_ns = 0;
        // A thread that ended since the listing has nothing to read and is passed over.
        if (stat >> thread_ns) {
            ns += thread_ns;
            any = true;
        }
    }
    if (!any) throw std::runtime_error("no CPU time of process " + std::to_string(pid) + " in /proc");
    return ns / 1e6;
}

}  // namespace hirei::bench
