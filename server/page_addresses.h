#pragma once

#include <string>
#include <vector>

#include "server/listen_socket.h"

namespace hirei {

// The page's addresses for the class and the lines that tell the teacher.
struct PageAddresses {
    // "http://192.168.1.20:8080/", best first; never empty.
    std::vector<std::string> urls;
    // Ends in a newline.
    std::string announcement;
};

// What to open when serving on host at port: for every network, the
// machine's addresses as PupilAddresses orders them (this machine's own
// address alone, said so, when there are none); else the one address.
PageAddresses AddressesToOpen(const ListenAddress& host, unsigned port,
                              const std::vector<std::string>& pupil_addresses);

}  // namespace hirei
