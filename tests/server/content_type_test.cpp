/*
 * Runs ContentTypeOf over a table of file names and compares the exact header value each one
 * yields. Text formats carry a charset, and a name without a known ending falls back to
 * application/octet-stream.
 */
#include "server/content_type.h"

#include <gtest/gtest.h>

#include <string_view>

namespace hirei {
namespace {

TEST(ContentType, EachFileOfThePageGoesWithTheTypeABrowserNeeds) {
    const struct {
        const char* name;
        std::string_view type;
    } cases[] = {
        {"index.html", "text/html; charset=utf-8"},
        {"stage.css", "text/css; charset=utf-8"},
        {"hirei.js", "text/javascript; charset=utf-8"},
        {"service_worker.js", "text/javascript; charset=utf-8"},
        // Streaming compilation needs exactly this type.
        {"hirei.wasm", "application/wasm"},
        {"manifest.webmanifest", "application/manifest+json"},
        {"data.json", "application/json"},
        {"sky@2x.jpg", "image/jpeg"},
        {"photo.JPEG", "image/jpeg"},
        {"icon_192.png", "image/png"},
        {"icons/ICON.PNG", "image/png"},
        {"logo.svg", "image/svg+xml"},
        {"favicon.ico", "image/vnd.microsoft.icon"},
        {"notes.txt", "text/plain; charset=utf-8"},
        // Unknown endings are bytes to save, never run or shown.
        {"script.sh", "application/octet-stream"},
        {"page.htm", "application/octet-stream"},
        {"archive.tar.gz", "application/octet-stream"},
        {"html", "application/octet-stream"},
        {"README", "application/octet-stream"},
        {"a.jsx", "application/octet-stream"},
    };
    // The names are plain strings with no files behind them. An ending must match as a whole,
    // whatever its case: .jsx is not .js, .htm is not .html, and html without a dot has no ending
    // at all.
    for (const auto& c : cases) EXPECT_EQ(ContentTypeOf(c.name), c.type) << c.name;
}

}  // namespace
}  // namespace hirei
