// The DAZ server's addresses as stored settings: the main host (port 443), the plain domain and
// the secondary host (port 5000 each), and the web host of the site's pages and video feed.
// Each is read when asked for, so a changed setting applies at the next connect. A missing,
// empty or malformed value reads as its placeholder default under the reserved "example" domain.
#pragma once

#include "platform/user_defaults.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::connection {

struct ServerHost {
    std::string host;
    std::uint16_t port = 0;

    friend bool operator==(const ServerHost&, const ServerHost&) = default;
};

class ServerHosts {
public:
    static constexpr std::string_view mainHostKey = "ServerMainHost";
    static constexpr std::string_view mainPortKey = "ServerMainPort";
    static constexpr std::string_view plainDomainKey = "ServerPlainDomain";
    static constexpr std::string_view plainPortKey = "ServerPlainPort";
    static constexpr std::string_view secondaryHostKey = "ServerSecondaryHost";
    static constexpr std::string_view secondaryPortKey = "ServerSecondaryPort";
    static constexpr std::string_view webHostKey = "ServerWebHost";

    explicit ServerHosts(const platform::UserDefaults& defaults);

    // Chosen with the "Alternate" server segment.
    ServerHost mainHost() const;
    // The default choice.
    ServerHost plainDomain() const;
    // Chosen by a user name beginning with "#".
    ServerHost secondaryHost() const;
    std::string webHost() const;

    // A host under the reserved "example" domain, such as the placeholders: it leads nowhere.
    static bool isPlaceholder(std::string_view host);

private:
    const platform::UserDefaults& defaults_;
};

} // namespace corvane::connection
