#include "connection/server_hosts.h"

#include <algorithm>
#include <cctype>

namespace corvane::connection {

namespace {

    // A host name goes to the resolver as it stands, so anything that cannot be one (empty text,
    // blanks, control characters) is refused rather than passed on.
    bool isUsableHostName(std::string_view name)
    {
        return !name.empty() && name.size() <= 253
            && std::none_of(name.begin(), name.end(), [](char c) {
                   const auto byte = static_cast<unsigned char>(c);
                   return byte <= ' ' || byte == 0x7f;
               });
    }

} // namespace

ServerHosts::ServerHosts(const platform::UserDefaults& defaults)
    : defaults_(defaults)
{
}

ServerHost ServerHosts::mainHost() const
{
    return { hostName(mainHostKey, "main.daz.example"), port(mainPortKey, 443) };
}

ServerHost ServerHosts::plainDomain() const
{
    return { hostName(plainDomainKey, "daz.example"), port(plainPortKey, 5000) };
}

ServerHost ServerHosts::secondaryHost() const
{
    return { hostName(secondaryHostKey, "secondary.daz.example"), port(secondaryPortKey, 5000) };
}

std::string ServerHosts::webHost() const
{
    return hostName(webHostKey, "www.daz.example");
}

bool ServerHosts::isPlaceholder(std::string_view host)
{
    // Host names compare without regard to case, and a final dot names the same host.
    std::string name(host);
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.ends_with('.'))
        name.pop_back();
    return name == "example" || name.ends_with(".example");
}

std::string ServerHosts::hostName(std::string_view key, std::string_view fallback) const
{
    const auto stored = defaults_.value(key);
    if (stored && isUsableHostName(*stored))
        return *stored;
    return std::string(fallback);
}

std::uint16_t ServerHosts::port(std::string_view key, std::uint16_t fallback) const
{
    const auto stored = defaults_.integer(key);
    if (stored && *stored >= 1 && *stored <= 65535)
        return static_cast<std::uint16_t>(*stored);
    return fallback;
}

} // namespace corvane::connection
