#include "server/page_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "server/content_type.h"
#include "server/entity_tag.h"

namespace hirei {
namespace {

// The page's largest file is a fraction of this; anything larger is no
// file of the page.
constexpr off_t kLargestFile = 64 << 20;
constexpr std::int64_t kSettledNs = 1000000000;

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens each segment below the folder without following a symbolic link,
// so no link, wherever it points, leads out of the folder. Non-blocking, so
// that a named pipe cannot hold the thread; the caller checks the type.
int OpenBelow(const std::filesystem::path& folder, const std::string& relative) {
    int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) return -1;
    std::string_view rest = relative;
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string segment(rest.substr(0, slash));
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                          (slash == std::string_view::npos ? 0 : O_DIRECTORY);
        const int next = openat(at, segment.c_str(), flags);
        close(at);
        if (next < 0 || slash == std::string_view::npos) return next;
        at = next;
        rest.remove_prefix(slash + 1);
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool ReadAll(int fd, std::string& content, off_t size) {
    content.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = pread(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    // Grown since: not the version that was measured.
    char more;
    return pread(fd, &more, 1, size) == 0;
}

}  // namespace

PageFiles::PageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::variant<std::shared_ptr<const PageFile>, FileRefusal> PageFiles::Find(const std::string& relative) {
    const Descriptor fd(OpenBelow(folder_, relative));
    struct stat before {};
    if (fd.get() < 0 || fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_size > kLargestFile) {
        // A file that is gone leaves nothing kept behind.
        std::lock_guard lock(mutex_);
        kept_.erase(relative);
        return FileRefusal::NotFound;
    }
    const auto identity_of = [](const struct stat& status) {
        return Identity{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                        Nanoseconds(status.st_ctim)};
    };
    const Identity identity = identity_of(before);
    {
        std::lock_guard lock(mutex_);
        const auto found = kept_.find(relative);
        if (found != kept_.end() && found->second.identity == identity) return found->second.file;
    }
    auto file = std::make_shared<PageFile>();
    struct stat after {};
    if (!ReadAll(fd.get(), file->content, before.st_size) || fstat(fd.get(), &after) != 0 ||
        !(identity_of(after) == identity)) {
        return FileRefusal::Changing;
    }
    file->type = ContentTypeOf(relative);
    file->tag = EntityTagOf(file->content);
    // File times step in clock ticks, so two writes within one tick can
    // leave the same identity: a file changed that recently is read anew
    // each time until it settles.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (identity.changed_ns < Nanoseconds(now) - kSettledNs) {
        std::lock_guard lock(mutex_);
        kept_[relative] = Kept{identity, file};
    }
    return std::shared_ptr<const PageFile>(file);
}

}  // namespace hirei
