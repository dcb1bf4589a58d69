/*
 * Turns the typed name and the alternate flag into one endpoint. The name is tested first, so
 * "#ann" goes to the secondary host even when alternate is true.
 */
#include "connection/host_choice.h"

namespace corvane::connection {

HostChoice chooseHost(std::string_view typedName, bool alternate, const ServerHosts& hosts)
{
    if (typedName.starts_with('#'))
        return { hosts.secondaryHost(), hosts.plainDomain(), ServerHosts::secondaryHostKey,
            ServerHosts::secondaryPortKey };
    if (alternate)
        return { hosts.mainHost(), hosts.mainHost(), ServerHosts::mainHostKey,
            ServerHosts::mainPortKey };
    return { hosts.plainDomain(), hosts.plainDomain(), ServerHosts::plainDomainKey,
        ServerHosts::plainPortKey };
}

} // namespace corvane::connection
