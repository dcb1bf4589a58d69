// Web addresses that the server-content panels open in the browser or fetch: only http and https
// addresses whose host is the configured site host itself or a name under it ("www.daz.example"
// allows "media.www.daz.example", never "daz.example" or "www.daz.example.evil"). Addresses with
// user names, backslashes, blanks or bytes outside printable ASCII are never allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::seeks {

struct WebAddress {
    bool secure = false; // https
    std::string host; // in lower case
};

// An absolute http or https address of the plain form scheme://host[:port][/path][?query][#frag].
std::optional<WebAddress> parseWebAddress(std::string_view url);

// The site host as configured, or a dot-suffix of it; compared without regard to letter case.
bool isSiteHost(std::string_view host, std::string_view siteHost);

// An http or https address on the site.
bool isSiteLink(std::string_view url, std::string_view siteHost);
// An https address on the site: what may be fetched or played.
bool isSecureSiteLink(std::string_view url, std::string_view siteHost);

// "https://" + site host + path (which starts with "/"); empty when the host is not a plain
// host name.
std::string siteAddress(std::string_view siteHost, std::string_view path);

// The address cut to its scheme and host, for diagnostics that must not carry a member's links.
std::string redactedAddress(std::string_view url);

} // namespace corvane::seeks
