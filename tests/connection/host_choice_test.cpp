/*
 * Checks which server a log-on goes to and which one the user is shown. The typed name and the
 * alternate switch decide, and the two results can differ.
 */
#include "connection/host_choice.h"

#include <gtest/gtest.h>

namespace corvane::connection {
namespace {

    TEST(HostChoice, NameAndAlternateChooseTheEndpoint)
    {
        platform::MemoryUserDefaults defaults;
        // Three different names make a mix-up visible. No ports are stored, so the expected 443
        // and 5000 are the defaults.
        defaults.setValue(ServerHosts::mainHostKey, "main.test");
        defaults.setValue(ServerHosts::plainDomainKey, "plain.test");
        defaults.setValue(ServerHosts::secondaryHostKey, "second.test");
        const ServerHosts hosts(defaults);
        const ServerHost main { "main.test", 443 };
        const ServerHost plain { "plain.test", 5000 };
        const ServerHost second { "second.test", 5000 };
        struct Row {
            const char* name;
            const char* typed;
            bool alternate;
            ServerHost endpoint;
            ServerHost shown;
        };
        // A hash in first place outranks the alternate switch, and the plain domain is then shown
        // instead of the secondary host really used.
        const Row rows[] = {
            { "default is the plain domain", "bob", false, plain, plain },
            { "alternate is the main host", "bob", true, main, main },
            { "hash selects the secondary host over alternate", "#bo#b", true, second, plain },
            { "hash later in the name changes nothing", "bo#b", false, plain, plain },
        };
        for (const auto& row : rows) {
            const auto choice = chooseHost(row.typed, row.alternate, hosts);
            EXPECT_EQ(choice.endpoint, row.endpoint) << row.name;
            EXPECT_EQ(choice.shown, row.shown) << row.name;
        }
    }

} // namespace
} // namespace corvane::connection
