/*
 * Checks which request paths name a file of the page and which are refused. PageFileOf gives the
 * file's name without the leading slash, or nullopt. One table holds paths that must pass, the
 * other paths that must not, and a failing row prints its path.
 */
#include "server/request_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hirei {
namespace {

TEST(RequestPath, PlainNamesOfThePageAreItsFiles) {
    const struct {
        const char* path;
        const char* file;
    } cases[] = {
        {"/", "index.html"},
        {"/index.html", "index.html"},
        {"/hirei.wasm", "hirei.wasm"},
        {"/sky@2x.jpg", "sky@2x.jpg"},
        {"/manifest.webmanifest", "manifest.webmanifest"},
        {"/icons/icon_192.png", "icons/icon_192.png"},
        // An escape of a plain character is that character.
        {"/%69ndex.html", "index.html"},
        {"/sky%402x.jpg", "sky@2x.jpg"},
        {"/a..b.js", "a..b.js"},
    };
    for (const auto& c : cases) EXPECT_EQ(PageFileOf(c.path), std::optional<std::string>(c.file)) << c.path;
}

TEST(RequestPath, EveryTrickToLeaveTheFolderOrHideANameIsRefused) {
    // The length, 11 + 1 + 4 = 16, is given because a plain C string would end at the NUL and
    // leave /index.html, a valid path.
    const std::string with_nul("/index.html\0.png", 16);
    const char* const cases[] = {
        "",
        "index.html",
        "http://127.0.0.1/index.html",
        "*",
        "/../etc/passwd",
        "/..",
        "/.",
        "/./index.html",
        "/icons/../index.html",
        "/%2e%2e/etc/passwd",
        "/%2E%2E/%2E%2E/etc/passwd",
        "/.%2e/etc/passwd",
        "/%2e/index.html",
        "/..%2fetc%2fpasswd",
        "/icons%2f..%2f..%2fetc",
        "/%252e%252e/etc/passwd",
        "/..\\..\\etc\\passwd",
        "/%5c..%5cetc",
        "/%c0%ae%c0%ae/etc/passwd",
        "//etc/passwd",
        "/icons//icon_192.png",
        "/index.html%00.png",
        "/%00",
        "/index.html%0a",
        "/%",
        "/%2",
        "/%zz",
        "/index.html/",
        "/icons/",
        "/.git/config",
        "/.htaccess",
        "/icons/.hidden",
        "/a b.html",
        "/%20",
        "/caf\xc3\xa9.html",
        "/caf%c3%a9.html",
        "/index.html?x=1",
        "/index.html#top",
        "/C:/Windows",
    };
    // One row is escaped twice: /%252e%252e decodes to /%2e%2e, which must not pass either.
    for (const char* path : cases) EXPECT_EQ(PageFileOf(path), std::nullopt) << path;
    EXPECT_EQ(PageFileOf(with_nul), std::nullopt);
    // 304 plain characters, so nothing but the length can be the reason.
    EXPECT_EQ(PageFileOf("/" + std::string(300, 'a') + ".js"), std::nullopt) << "a path too long";
}

}  // namespace
}  // namespace hirei
