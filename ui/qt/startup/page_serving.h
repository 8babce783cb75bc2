#pragma once

#include <memory>
#include <string>

#include "server/page_server.h"
#include "ui/qt/startup/serve_options.h"

namespace hirei {

// Serves the page that belongs to this program (the one built beside it,
// else the installed one) as the options ask. Returns the running server,
// or nothing with the reason in error.
std::unique_ptr<PageServer> ServeOwnPage(const ServeOptions& options, std::string& error);

}  // namespace hirei
