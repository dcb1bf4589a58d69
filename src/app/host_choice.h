// Which server endpoint a log-on goes to. A name that begins with "#" selects the secondary host
// and loses every "#"; otherwise the "Alternate" choice selects the main host, else the plain
// domain. The status line names the main host for the main host and the plain domain otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::app {

struct ServerEndpoint {
    std::string host;
    std::uint16_t port = 0;
};

struct ServerEndpoints {
    ServerEndpoint mainHost;
    ServerEndpoint plainDomain;
    ServerEndpoint secondaryHost;
};

struct HostChoice {
    ServerEndpoint endpoint; // where the socket connects
    ServerEndpoint shown; // what the "trying to connect to" line names
    std::string name; // the log-on name as sent
};

HostChoice chooseHost(std::string_view name, bool alternate, const ServerEndpoints& endpoints);

} // namespace corvane::app
