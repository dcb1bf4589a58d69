// Which server endpoint a log-on goes to. A name that begins with "#" selects the secondary host
// (the name loses every "#" when the log-on lines are built); otherwise the "Alternate" choice
// selects the main host, else the plain domain. The status line names the main host for the
// main host and the plain domain for the other two. The choice also names the settings that hold
// its endpoint, for telling the user where to set a server that is still the placeholder.
#pragma once

#include "connection/server_hosts.h"

#include <string_view>

namespace corvane::connection {

struct HostChoice {
    ServerHost endpoint; // where the socket connects
    ServerHost shown; // what the "trying to connect to" line names
    std::string_view hostKey = {}; // the settings of the endpoint
    std::string_view portKey = {};
};

HostChoice chooseHost(std::string_view typedName, bool alternate, const ServerHosts& hosts);

} // namespace corvane::connection
