#include "server/page_server.h"

#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>
#include <variant>

#include "server/entity_tag.h"
#include "server/page_addresses.h"
#include "server/page_files.h"
#include "server/pupil_addresses.h"
#include "server/request_path.h"

namespace hirei {
namespace {

// Descriptors the process keeps for itself besides the connections: the
// files being read, the window's own.
constexpr rlim_t kOtherFiles = 256;

// The answers that are the same for every request, made once.
MHD_Response* FixedAnswer(std::string_view text) {
    MHD_Response* response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_PERSISTENT);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_X_CONTENT_TYPE_OPTIONS, "nosniff");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    return response;
}

// Raises the limit of open files to what the connections need, as far as
// the system lets; returns how many connections fit.
unsigned FitConnections(unsigned wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    const rlim_t needed = wanted + kOtherFiles;
    if (files.rlim_cur < needed) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY ? needed : std::min(needed, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur >= needed) return wanted;
    return files.rlim_cur > 2 * kOtherFiles ? static_cast<unsigned>(files.rlim_cur - kOtherFiles)
                                            : static_cast<unsigned>(files.rlim_cur / 2);
}

// The client as the rate counts it: an IPv4 address, or an IPv6 client's
// /64 network, which one host may fill with addresses.
std::string ClientKey(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return {};
    const sockaddr* address = info->client_addr;
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return std::string(reinterpret_cast<const char*>(&v4->sin_addr), 4);
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        const char* bytes = reinterpret_cast<const char*>(&v6->sin6_addr);
        if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) return std::string(bytes + 12, 4);
        return std::string(bytes, 8);
    }
    return {};
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The raw path stays raw: PageFileOf decodes it, and refuses an encoded
// NUL that a decoded C string would cut the path at.
size_t KeepEscaped(void*, MHD_Connection*, char* text) { return std::strlen(text); }

void ReleaseFile(void* held) { delete static_cast<std::shared_ptr<const PageFile>*>(held); }

}  // namespace

struct PageServer::Answers {
    MHD_Response* not_found = FixedAnswer("Not found\n");
    MHD_Response* not_allowed = FixedAnswer("Only GET and HEAD\n");
    MHD_Response* too_many = FixedAnswer("Too many requests: try again in a moment\n");
    MHD_Response* changing = FixedAnswer("The page is being rebuilt: try again in a moment\n");
    PageFiles* files;
    RequestRate* rate;

    explicit Answers(PageFiles* page_files, RequestRate* request_rate) : files(page_files), rate(request_rate) {
        MHD_add_response_header(not_allowed, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
        MHD_add_response_header(too_many, MHD_HTTP_HEADER_RETRY_AFTER, "1");
        MHD_add_response_header(changing, MHD_HTTP_HEADER_RETRY_AFTER, "1");
    }
    ~Answers() {
        for (MHD_Response* response : {not_found, not_allowed, too_many, changing}) MHD_destroy_response(response);
    }

    MHD_Result Answer(MHD_Connection* connection, const char* url, const char* method) {
        if (!rate->Allow(ClientKey(connection), SteadySeconds())) {
            return MHD_queue_response(connection, MHD_HTTP_TOO_MANY_REQUESTS, too_many);
        }
        if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0 && std::strcmp(method, MHD_HTTP_METHOD_HEAD) != 0) {
            return MHD_queue_response(connection, MHD_HTTP_METHOD_NOT_ALLOWED, not_allowed);
        }
        const std::optional<std::string> relative = PageFileOf(url);
        if (!relative) return MHD_queue_response(connection, MHD_HTTP_NOT_FOUND, not_found);
        const auto found = files->Find(*relative);
        if (const auto* refusal = std::get_if<FileRefusal>(&found)) {
            return *refusal == FileRefusal::Changing
                       ? MHD_queue_response(connection, MHD_HTTP_SERVICE_UNAVAILABLE, changing)
                       : MHD_queue_response(connection, MHD_HTTP_NOT_FOUND, not_found);
        }
        const std::shared_ptr<const PageFile>& file = std::get<std::shared_ptr<const PageFile>>(found);
        const char* if_none_match =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
        const bool current = if_none_match && NoneMatchNames(if_none_match, file->tag);
        // A 304 is the file's own answer without its body: the library
        // sends the length of the content the browser already has.
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            file->content.size(), const_cast<char*>(file->content.data()), ReleaseFile,
            new std::shared_ptr<const PageFile>(file));
        if (!response) return MHD_NO;
        if (!current) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, std::string(file->type).c_str());
        MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, file->tag.c_str());
        MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
        MHD_add_response_header(response, MHD_HTTP_HEADER_X_CONTENT_TYPE_OPTIONS, "nosniff");
        const MHD_Result queued =
            MHD_queue_response(connection, current ? MHD_HTTP_NOT_MODIFIED : MHD_HTTP_OK, response);
        MHD_destroy_response(response);
        return queued;
    }

    // A request is answered on the second call, once the library knows it
    // has no body, so that the connection stays open for the next one; a
    // body or another method is answered at once, and the library closes
    // the connection after the answer rather than read what was sent.
    static MHD_Result Handle(void* answers, MHD_Connection* connection, const char* url, const char* method,
                             const char*, const char*, size_t* upload_size, void** request) {
        static int seen;
        const bool page_method =
            std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 || std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
        if (!*request && page_method) {
            *request = &seen;
            return MHD_YES;
        }
        if (*upload_size != 0) *upload_size = 0;
        return static_cast<Answers*>(answers)->Answer(connection, url, method);
    }
};

std::unique_ptr<PageServer> PageServer::Start(const std::filesystem::path& folder, const ListenAddress& host,
                                              unsigned port, std::string& error, const ServerLimits& limits) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(folder / "index.html", failure)) {
        error = "no page to serve in " + folder.string() + ": it has no index.html";
        return nullptr;
    }
    std::unique_ptr<PageServer> server(new PageServer);
    const int listen_fd = OpenListenSocket(host, port, server->port_, error);
    if (listen_fd < 0) return nullptr;
    server->files_ = std::make_unique<PageFiles>(folder);
    server->rate_ = std::make_unique<RequestRate>(limits.rate);
    server->answers_ = std::make_unique<Answers>(server->files_.get(), server->rate_.get());
    const unsigned threads = std::max(1u, limits.threads);
    const unsigned connections = std::max(threads, FitConnections(limits.connections));
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
    if (host.ipv6) flags |= MHD_USE_IPv6;
    server->daemon_ = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &Answers::Handle, server->answers_.get(), MHD_OPTION_LISTEN_SOCKET,
        static_cast<MHD_socket>(listen_fd), MHD_OPTION_CONNECTION_LIMIT, connections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connections_per_client, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
        limits.memory_per_connection, MHD_OPTION_CONNECTION_TIMEOUT, limits.idle_seconds, MHD_OPTION_THREAD_POOL_SIZE,
        threads, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscaped, nullptr, MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_END);
    // The daemon owns the socket from here on, and closes it when it stops.
    if (!server->daemon_) {
        error = "cannot start the web server on port " + std::to_string(server->port_);
        return nullptr;
    }
    PageAddresses page = AddressesToOpen(host, server->port_, PupilAddresses(ReadNetworkInterfaces(), host.ipv6));
    server->addresses_ = std::move(page.urls);
    server->announcement_ = std::move(page.announcement);
    return server;
}

PageServer::~PageServer() {
    if (daemon_) MHD_stop_daemon(daemon_);
}

}  // namespace hirei
