/*
 * Finds the page's folder and starts a server on it; when the search fails, its reason goes to
 * error and no server is started.
 */
#include "ui/qt/startup/page_serving.h"

#include <filesystem>
#include <variant>

#include "server/page_folder.h"

namespace hirei {

std::unique_ptr<PageServer> ServeOwnPage(const ServeOptions& options, std::string& error) {
    const auto folder = FindPageFolder(ThisProgram());
    if (const auto* why = std::get_if<std::string>(&folder)) {
        error = *why;
        return nullptr;
    }
    return PageServer::Start(std::get<std::filesystem::path>(folder), options.host, options.port, error);
}

}  // namespace hirei
