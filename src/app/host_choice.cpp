#include "app/host_choice.h"

#include <algorithm>

namespace corvane::app {

HostChoice chooseHost(std::string_view name, bool alternate, const ServerEndpoints& endpoints)
{
    HostChoice choice;
    choice.name = std::string(name);
    if (name.starts_with('#')) {
        std::erase(choice.name, '#');
        choice.endpoint = endpoints.secondaryHost;
    } else {
        choice.endpoint = alternate ? endpoints.mainHost : endpoints.plainDomain;
    }
    const bool mainHost = !name.starts_with('#') && alternate;
    choice.shown = mainHost ? endpoints.mainHost : endpoints.plainDomain;
    return choice;
}

} // namespace corvane::app
