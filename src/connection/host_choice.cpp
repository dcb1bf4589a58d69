#include "connection/host_choice.h"

namespace corvane::connection {

HostChoice chooseHost(std::string_view typedName, bool alternate, const ServerHosts& hosts)
{
    if (typedName.starts_with('#'))
        return { hosts.secondaryHost(), hosts.plainDomain() };
    if (alternate)
        return { hosts.mainHost(), hosts.mainHost() };
    return { hosts.plainDomain(), hosts.plainDomain() };
}

} // namespace corvane::connection
