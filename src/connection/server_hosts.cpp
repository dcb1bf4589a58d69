#include "connection/server_hosts.h"

#include "settings/server_address.h"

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
    const auto stored = defaults_.value(webHostKey);
    if (stored && !settings::hostNameRefusal(*stored))
        return *stored;
    return "www.daz.example";
}

} // namespace corvane::connection
