#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace hirei {

// One version of a page file as it is sent: its bytes, type and tag.
struct PageFile {
    std::string content;
    std::string_view type;
    std::string tag;
};

// Why a file is not sent.
enum class FileRefusal {
    // Not a regular file of the folder: missing, a folder, a symbolic link
    // anywhere below the folder, a device or a pipe, or too large.
    NotFound,
    // Its content changed while it was read; the next request gets it.
    Changing,
};

// The files of the page's folder, read once per version. Each lookup opens
// the file anew below the folder, so a rebuilt page is sent at once; a
// file's bytes are read again only when its identity (inode, size,
// modification and change times) differs from the version kept, and the
// change time moves with any write, whatever dates a copy keeps. Safe to
// use from several threads.
class PageFiles {
public:
    explicit PageFiles(std::filesystem::path folder);

    // The file at a path relative to the folder, as PageFileOf gives it.
    std::variant<std::shared_ptr<const PageFile>, FileRefusal> Find(const std::string& relative);

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
        std::int64_t modified_ns;
        std::int64_t changed_ns;
        bool operator==(const Identity&) const = default;
    };
    struct Kept {
        Identity identity;
        std::shared_ptr<const PageFile> file;
    };

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, Kept, std::less<>> kept_;
};

}  // namespace hirei
