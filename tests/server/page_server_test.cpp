/*
 * Runs a real PageServer on a loopback port and talks to it through HttpClient. The fixture builds
 * a page folder with a secret folder beside it; each test then calls Start, with limits of its own
 * where it needs them, and reads the replies byte for byte. Tests of limits per client bind their
 * connections to different 127.0.0.x addresses, which the server counts as different clients.
 * Start must come before port(), and the server is taken down before its files.
 */
#include "server/page_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "http_client.h"
#include "server/listen_socket.h"

namespace hirei {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is written out and closed when the statement ends and a
// request sent next sees all of it.
void Write(const fs::path& file, const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

// A page's folder beside a folder of secrets, with links of every kind
// from the one into the other.
class PageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("hirei-page-server-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        page_ = root_ / "page";
        fs::create_directories(page_ / "icons");
        fs::create_directories(page_ / "empty");
        fs::create_directories(root_ / "secret");
        Write(page_ / "index.html", "<!doctype html><title>hirei</title>");
        Write(page_ / "stage.css", "main { color: black; }");
        // Four MiB do not arrive in one read of the client, so this file exercises long answers
        // and clients that leave in the middle of one.
        Write(page_ / "hirei.wasm", std::string(4 << 20, 'w'));
        // The hex escape ends at P, which is no hex digit, so the file holds four bytes, the size
        // expected for it below.
        Write(page_ / "icons" / "icon_32.png", "\x89PNG");
        Write(page_ / ".hidden", "hidden");
        Write(root_ / "secret" / "passwd", "root:x:0:0");
        fs::create_symlink(root_ / "secret" / "passwd", page_ / "passwd");
        fs::create_symlink("../secret/passwd", page_ / "relative.txt");
        fs::create_symlink(root_ / "secret", page_ / "out");
        fs::create_symlink("index.html", page_ / "inside.html");
        fs::create_symlink("icons", page_ / "pictures");
        fs::create_symlink("/", page_ / "root");
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // here does.
        mkfifo((page_ / "pipe.js").c_str(), 0644);
    }
    void TearDown() override {
        // The server goes first, so that it no longer serves the folder while the files are
        // removed.
        server_.reset();
        fs::remove_all(root_);
    }
    void Start(const ServerLimits& limits = {}) {
        std::string error;
        // Port 0 lets the system pick a free port, so the tests do not depend on a fixed one;
        // port() tells which it was.
        server_ = PageServer::Start(page_, std::get<ListenAddress>(ReadHost("127.0.0.1")), 0, error, limits);
        ASSERT_TRUE(server_) << error;
    }
    unsigned port() const { return server_->port(); }

    fs::path root_;
    fs::path page_;
    std::unique_ptr<PageServer> server_;
};

TEST_F(PageServerTest, ServesThePagesFilesOnOneKeptConnectionWithTypesAndValidators) {
    Start();
    EXPECT_EQ(server_->addresses(), std::vector<std::string>{"http://127.0.0.1:" + std::to_string(port()) + "/"});
    EXPECT_EQ(server_->PageAddress(), server_->addresses().front());
    HttpClient client(port());
    const struct {
        const char* path;
        const char* type;
        std::size_t size;
    } files[] = {
        {"/", "text/html; charset=utf-8", 35},
        {"/stage.css", "text/css; charset=utf-8", 22},
        {"/hirei.wasm", "application/wasm", 4 << 20},
        {"/icons/icon_32.png", "image/png", 4},
        {"/index.html?v=2", "text/html; charset=utf-8", 35},
    };
    // All files come over one connection, so a body longer or shorter than its Content-Length
    // would spoil the next reply. The query in /index.html?v=2 plays no part in finding the file:
    // the same 35 bytes come back.
    for (const auto& file : files) {
        const auto reply = client.Get(file.path);
        ASSERT_TRUE(reply) << file.path;
        EXPECT_EQ(reply->status, 200) << file.path;
        EXPECT_EQ(reply->header("content-type"), file.type) << file.path;
        EXPECT_EQ(reply->header("x-content-type-options"), "nosniff");
        EXPECT_EQ(reply->header("cache-control"), "no-cache");
        EXPECT_TRUE(std::regex_match(reply->header("etag"), std::regex("\"[0-9a-f]{64}\""))) << reply->header("etag");
        // HTTP/1.1 keeps a connection open unless told otherwise, so the header has to be absent.
        EXPECT_EQ(reply->headers.count("connection"), 0u) << "kept open: " << reply->header("connection");
        EXPECT_EQ(reply->body.size(), file.size);
    }
    ASSERT_TRUE(client.Send("HEAD /stage.css HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    // The client must be told that no body follows; it would otherwise wait for the 22 bytes the
    // head announces.
    const auto head = client.Read(true);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->header("content-length"), "22");
    // Nothing followed the head: the next answer is read whole.
    EXPECT_EQ(client.Get("/stage.css")->body, "main { color: black; }");
}

TEST_F(PageServerTest, ACurrentCopyGets304AndAnyChangeOfContentANewTagWhateverTheDates) {
    // Files changed within the last second are read anew on every request;
    // these are to be kept, as a served page's files are.
    sleep(2);
    Start();
    HttpClient client(port());
    const std::string tag = client.Get("/stage.css")->header("etag");
    const auto current = client.Get("/stage.css", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(current->status, 304);
    EXPECT_EQ(current->header("etag"), tag);
    EXPECT_EQ(current->body, "");
    // No length but that of the content the browser has.
    EXPECT_TRUE(current->header("content-length").empty() || current->header("content-length") == "22")
        << current->header("content-length");
    EXPECT_EQ(client.Get("/stage.css", "If-None-Match: \"0123\"\r\n")->status, 200);
    // One matching entry in the list is enough, and the weak mark does not prevent the match.
    EXPECT_EQ(client.Get("/stage.css", "If-None-Match: \"0123\", W/" + tag + "\r\n")->status, 304);

    // The same size and the old modification time, as a copy that keeps
    // its dates leaves it: the content decides.
    struct stat before {};
    ASSERT_EQ(stat((page_ / "stage.css").c_str(), &before), 0);
    // Black and white have five letters each, so the file keeps its 22 bytes and only the content
    // differs.
    Write(page_ / "stage.css", "main { color: white; }");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    // Puts back both the access and the modification time taken before the write, leaving size and
    // dates as they were.
    ASSERT_EQ(utimensat(AT_FDCWD, (page_ / "stage.css").c_str(), times, 0), 0);
    const auto changed = client.Get("/stage.css", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, "main { color: white; }");
    EXPECT_NE(changed->header("etag"), tag);
    // And a file replaced by another.
    fs::rename(page_ / "index.html", root_ / "old.html");
    // This is a new file under the old name, not the old one rewritten; the old one lives on
    // outside the page folder.
    Write(page_ / "index.html", "<!doctype html><title>new</title>");
    EXPECT_EQ(client.Get("/")->body, "<!doctype html><title>new</title>");
    fs::remove(page_ / "index.html");
    // Content served a moment ago must not outlive its file.
    EXPECT_EQ(client.Get("/")->status, 404);
}

TEST_F(PageServerTest, EveryPathTrickAndEverySymbolicLinkAnswers404) {
    Start();
    HttpClient client(port());
    // The client sends each path as written, without resolving dots or escapes, so the server
    // meets the raw text. Escapes are to be decoded once only: %252e becomes %2e and not a dot.
    // %c0%ae is an overlong form of the dot, which UTF-8 forbids, and %70 is a plain p, so
    // /%70asswd names the link passwd again.
    const char* const paths[] = {
        "/../secret/passwd",
        "/%2e%2e/secret/passwd",
        "/..%2fsecret%2fpasswd",
        "/icons/../../secret/passwd",
        "/..\\secret\\passwd",
        "/%5c..%5csecret%5cpasswd",
        "/index.html%00.png",
        "//etc/passwd",
        "/%252e%252e/secret/passwd",
        "/%c0%ae%c0%ae/secret/passwd",
        "/.hidden",
        "/%2ehidden",
        // Symbolic links: out of the folder by a full or a relative path,
        // to a folder outside, to the root, and even those that stay inside.
        "/passwd",
        "/relative.txt",
        "/out/passwd",
        "/root/etc/passwd",
        "/inside.html",
        "/pictures/icon_32.png",
        "/%70asswd",
        // No listing of a folder, with or without the slash.
        "/icons/",
        "/icons",
        "/empty/",
        "/empty",
        // A named pipe would block a reader; it is no file of the page.
        "/pipe.js",
        "/missing.js",
        "/index.html/",
        "http://127.0.0.1/secret/passwd",
    };
    for (const char* path : paths) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
        // The same words for each path: a reply does not tell a missing file from one that exists
        // but is not served.
        EXPECT_EQ(reply->body, "Not found\n") << path;
        EXPECT_EQ(reply->header("x-content-type-options"), "nosniff");
    }
    // The connection served them all and still serves the page.
    EXPECT_EQ(client.Get("/")->status, 200);
}

TEST_F(PageServerTest, OnlyGetAndHeadAreAnswered) {
    Start();
    for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        // Each method gets a connection of its own, so the body of a refused request cannot be
        // mistaken for the start of the next one.
        HttpClient client(port());
        ASSERT_TRUE(client.Send(std::string(method) +
                                " /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + "5\r\n\r\nhello"));
        const auto reply = client.Read();
        ASSERT_TRUE(reply) << method;
        EXPECT_EQ(reply->status, 405) << method;
        EXPECT_EQ(reply->header("allow"), "GET, HEAD");
    }
}

TEST_F(PageServerTest, HeadersPastTheLimitAreRefusedAndTheConnectionClosed) {
    Start({.memory_per_connection = 16 * 1024});
    HttpClient endless(port());
    std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Each line takes 74 to 76 bytes, so the 400 together come to about 30 KB, nearly twice the 16
    // KiB allowed.
    for (int i = 0; i < 400; ++i) request += "X-Filler-" + std::to_string(i) + ": " + std::string(60, 'x') + "\r\n";
    // The result is left unchecked, because the server may refuse and close before it has taken
    // all the bytes.
    endless.Send(request);
    const auto reply = endless.Read();
    ASSERT_TRUE(reply);
    // Any 4xx status will do; what matters is a refusal in words before the connection closes.
    EXPECT_EQ(reply->status / 100, 4) << reply->status;
    EXPECT_TRUE(endless.ClosedByServer());
    // Headers of a browser's size still fit.
    HttpClient browser(port());
    EXPECT_EQ(
        browser.Get("/", "User-Agent: " + std::string(400, 'u') + "\r\nCookie: " + std::string(4000, 'c') + "\r\n")
            ->status,
        200);
}

TEST_F(PageServerTest, AClientPastItsRateWaitsAndOthersGoOn) {
    // At 0.001 a second one request is regained only after 1000 seconds, so the sixth is refused
    // however slowly the test runs.
    Start({.rate = {.burst = 5, .per_second = 0.001}});
    HttpClient busy(port(), "127.0.0.2");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(busy.Get("/stage.css")->status, 200) << i;
    const auto refused = busy.Get("/stage.css");
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->header("retry-after"), "1");
    // Another source address has its own allowance, untouched by the five requests before.
    HttpClient other(port(), "127.0.0.3");
    EXPECT_EQ(other.Get("/stage.css")->status, 200);
}

TEST_F(PageServerTest, OneAddressOpensOnlyItsShareOfConnections) {
    Start({.connections_per_client = 2});
    // Each connects once the one before has been answered: the server's
    // threads accept connections in no set order.
    HttpClient first(port(), "127.0.0.4");
    const auto first_reply = first.Get("/");
    ASSERT_TRUE(first_reply);
    EXPECT_EQ(first_reply->status, 200);
    HttpClient second(port(), "127.0.0.4");
    const auto second_reply = second.Get("/");
    ASSERT_TRUE(second_reply);
    EXPECT_EQ(second_reply->status, 200);
    // The first two clients stay in scope and so keep their connections open; a third from the
    // same address is one more than its share.
    HttpClient third(port(), "127.0.0.4");
    // The refusal is a closed connection without any HTTP reply, so Get returns nothing.
    EXPECT_FALSE(third.Get("/"));
    EXPECT_TRUE(third.ClosedByServer());
    // The share is counted by address, so a newcomer from another one is served while the first
    // two are still connected.
    HttpClient elsewhere(port(), "127.0.0.5");
    EXPECT_EQ(elsewhere.Get("/")->status, 200);
}

TEST_F(PageServerTest, AnIdleConnectionIsClosed) {
    Start({.idle_seconds = 1});
    HttpClient idle(port());
    // Nothing was ever sent here, so the limit also covers a client that connects and stays
    // silent. The client waits up to ten seconds, well beyond the one second set.
    EXPECT_TRUE(idle.ClosedByServer());
    HttpClient after_a_request(port());
    EXPECT_EQ(after_a_request.Get("/")->status, 200);
    // Get has read the whole reply, so the only thing left to arrive is the close.
    EXPECT_TRUE(after_a_request.ClosedByServer());
}

TEST_F(PageServerTest, AClientThatLeavesMidAnswerCostsNothingElse) {
    Start();
    for (int i = 0; i < 20; ++i) {
        HttpClient leaving(port());
        // The client is destroyed at the end of each round without reading, which closes the
        // connection while the 4 MiB answer may still be under way.
        leaving.Send("GET /hirei.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    HttpClient next(port());
    const auto reply = next.Get("/hirei.wasm");
    ASSERT_TRUE(reply);
    // A full-length body shows that the twenty broken answers left the server able to send a whole
    // one.
    EXPECT_EQ(reply->body.size(), 4u << 20);
}

TEST_F(PageServerTest, AFolderWithoutThePageAndAPortInUseAreRefusedInWords) {
    std::string error;
    const ListenAddress loopback = std::get<ListenAddress>(ReadHost("127.0.0.1"));
    // The folder exists and holds a file; it is refused only for lack of index.html.
    EXPECT_FALSE(PageServer::Start(root_ / "secret", loopback, 0, error));
    EXPECT_EQ(error, "no page to serve in " + (root_ / "secret").string() + ": it has no index.html");
    Start();
    // The fixture's server still holds this port. The page folder is a good one, so the busy port
    // is what stops the second server, and the error text is replaced by the new reason.
    EXPECT_FALSE(PageServer::Start(page_, loopback, port(), error));
    EXPECT_EQ(error, "port " + std::to_string(port()) + " is in use on 127.0.0.1; pick another with --port");
}

}  // namespace
}  // namespace hirei
