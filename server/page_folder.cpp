#include "server/page_folder.h"

#include <system_error>

namespace hirei {

std::variant<std::filesystem::path, std::string> FindPageFolder(const std::filesystem::path& program) {
    if (!program.is_absolute()) return std::string("no page to serve: the program cannot tell where it is installed");
    const std::filesystem::path beside = program.parent_path();
    const std::filesystem::path built = beside / "page";
    // The install rule puts the page at the same place relative to the
    // program (HIREI_PAGE_FROM_PROGRAM, set by the build).
    const std::filesystem::path installed = (beside / HIREI_PAGE_FROM_PROGRAM).lexically_normal();
    for (const std::filesystem::path& folder : {built, installed}) {
        std::error_code failure;
        if (std::filesystem::is_regular_file(folder / "index.html", failure)) return folder;
    }
    return "no page to serve: neither " + built.string() + " (a build with the page) nor " + installed.string() +
           " (the installed package) holds one";
}

std::filesystem::path ThisProgram() {
    std::error_code failure;
    return std::filesystem::read_symlink("/proc/self/exe", failure);
}

}  // namespace hirei
