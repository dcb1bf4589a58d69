/*
 * Parses a web address strictly into scheme and host, and decides from that host alone whether it
 * belongs to the site. The link checks and the redaction go through the one parser, so an address
 * it rejects is no site link and is never echoed. Hosts are lowered before they are checked or
 * compared.
 */
#include "seeks/site_link.h"

#include <algorithm>
#include <cctype>

namespace corvane::seeks {

namespace {

    std::string lowered(std::string_view text)
    {
        std::string lower(text);
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }

    // Capitals fail here, so callers must lower the host first.
    bool isHostCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    // Labels of letters, digits and "-", joined by single dots, no dot at either end.
    bool isHostName(std::string_view host)
    {
        return !host.empty() && host.size() <= 253 && host.front() != '.' && host.back() != '.'
            && host.find("..") == std::string_view::npos
            && std::all_of(host.begin(), host.end(), isHostCharacter);
    }

    // Empty text passes this test; parseWebAddress then refuses it for its scheme.
    bool isPlainUrlText(std::string_view url)
    {
        return std::all_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u > 0x20 && u < 0x7f && c != '\\';
        });
    }

} // namespace

std::optional<WebAddress> parseWebAddress(std::string_view url)
{
    if (!isPlainUrlText(url))
        return std::nullopt;
    const std::string scheme = lowered(url.substr(0, url.find(':')));
    WebAddress address;
    if (scheme == "https")
        address.secure = true;
    else if (scheme != "http")
        return std::nullopt;
    // Lowering keeps the length, so the lowered scheme's size also cuts the original text at the
    // colon.
    std::string_view rest = url.substr(scheme.size());
    if (!rest.starts_with("://"))
        return std::nullopt;
    rest.remove_prefix(3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user name lets an address read like one host while it leads to another.
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5
            || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
    address.host = lowered(authority.substr(0, colon));
    if (!isHostName(address.host))
        return std::nullopt;
    return address;
}

// The character before the suffix must be a dot: for the site "daz.example", "a.daz.example"
// matches and "mydaz.example" does not. The size comparison comes first so that the index cannot
// wrap below zero. An empty site host matches nothing.
bool isSiteHost(std::string_view host, std::string_view siteHost)
{
    const std::string site = lowered(siteHost);
    const std::string name = lowered(host);
    if (!isHostName(site) || !isHostName(name))
        return false;
    return name == site
        || (name.size() > site.size() && name.ends_with(site)
            && name[name.size() - site.size() - 1] == '.');
}

bool isSiteLink(std::string_view url, std::string_view siteHost)
{
    const auto address = parseWebAddress(url);
    return address && isSiteHost(address->host, siteHost);
}

bool isSecureSiteLink(std::string_view url, std::string_view siteHost)
{
    const auto address = parseWebAddress(url);
    return address && address->secure && isSiteHost(address->host, siteHost);
}

// Only the host is checked; the path is appended as it stands, so the caller must supply its
// leading slash.
std::string siteAddress(std::string_view siteHost, std::string_view path)
{
    const std::string host = lowered(siteHost);
    if (!isHostName(host))
        return {};
    return "https://" + host + std::string(path);
}

// A port, path or query is dropped, and text that does not parse is replaced whole.
std::string redactedAddress(std::string_view url)
{
    const auto address = parseWebAddress(url);
    if (!address)
        return "(not a web address)";
    return (address->secure ? "https://" : "http://") + address->host + "/...";
}

} // namespace corvane::seeks
