/*
 * Builds the addresses to open and the announcement that lists them. A single listen address is
 * used as it stands, and pupil_addresses matters only when serving on every network.
 */
#include "server/page_addresses.h"

namespace hirei {
namespace {

std::string Url(const std::string& address, unsigned port) {
    // An IPv6 address has colons of its own, so it needs brackets to keep the colon before the
    // port distinct.
    const bool ipv6 = address.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

bool IsLoopback(const ListenAddress& host) { return host.text.rfind("127.", 0) == 0 || host.text == "::1"; }

}  // namespace

PageAddresses AddressesToOpen(const ListenAddress& host, unsigned port,
                              const std::vector<std::string>& pupil_addresses) {
    PageAddresses page;
    std::string heading;
    if (!host.every_network) {
        page.urls.push_back(Url(host.text, port));
        heading = IsLoopback(host) ? "Serving the page to this machine only, at:" : "Serving the page. Pupils open:";
    } else if (pupil_addresses.empty()) {
        // The loopback address keeps urls from being empty when there is no address for pupils.
        page.urls.push_back(Url("127.0.0.1", port));
        heading = "No network is connected: only this machine can open the page, at:";
    } else {
        for (const std::string& address : pupil_addresses) page.urls.push_back(Url(address, port));
        heading = "Serving the page to the class. Pupils open:";
    }
    // Made last from the finished list, so the lines shown match urls in content and order.
    page.announcement = heading + "\n";
    for (const std::string& url : page.urls) page.announcement += "  " + url + "\n";
    return page;
}

}  // namespace hirei
