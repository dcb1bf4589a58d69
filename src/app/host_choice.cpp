/*
 * Picks the host to connect to and the one to show, testing '#' first, so "#ann" with alternate
 * set still gets the secondary host.
 */
#include "app/host_choice.h"

namespace corvane::app {

HostChoice chooseHost(std::string_view typedName, bool alternate, const ServerHosts& hosts)
{
    if (typedName.starts_with('#'))
        return { hosts.secondaryHost(), hosts.plainDomain() };
    if (alternate)
        return { hosts.mainHost(), hosts.mainHost() };
    return { hosts.plainDomain(), hosts.plainDomain() };
}

} // namespace corvane::app
