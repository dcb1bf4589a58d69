/*
 * Builds endpoints from the user defaults, pairing each host field with its port field. Only a
 * reference to the defaults is kept, so they must outlive this object.
 */
#include "connection/server_hosts.h"

#include "settings/server_address.h"

#include <algorithm>
#include <cctype>

namespace corvane::connection {

using settings::ServerAddressField;

namespace {

    ServerHost endpoint(
        const platform::UserDefaults& defaults, ServerAddressField host, ServerAddressField port)
    {
        return { settings::serverAddressText(defaults, host),
            settings::serverPort(defaults, port) };
    }

} // namespace

ServerHosts::ServerHosts(const platform::UserDefaults& defaults)
    : defaults_(defaults)
{
}

ServerHost ServerHosts::mainHost() const
{
    return endpoint(defaults_, ServerAddressField::MainHost, ServerAddressField::MainPort);
}

ServerHost ServerHosts::plainDomain() const
{
    return endpoint(defaults_, ServerAddressField::PlainDomain, ServerAddressField::PlainPort);
}

ServerHost ServerHosts::secondaryHost() const
{
    return endpoint(
        defaults_, ServerAddressField::SecondaryHost, ServerAddressField::SecondaryPort);
}

std::string ServerHosts::webHost() const
{
    // A stored name is used only if hostNameRefusal raises nothing against it; a missing or
    // refused one gives the default below.
    const auto stored = defaults_.value(webHostKey);
    if (stored && !settings::hostNameRefusal(*stored))
        return *stored;
    return "www.daz.example";
}

bool ServerHosts::isPlaceholder(std::string_view host)
{
    // Host names compare without regard to case, and a final dot names the same host.
    std::string name(host);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.ends_with('.'))
        name.pop_back();
    return name == "example" || name.ends_with(".example");
}

} // namespace corvane::connection
