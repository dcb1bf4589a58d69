/*
 * Checks by table how the typed name and the alternate flag decide the host to dial, the host to
 * show and the name to send. The rows share three endpoints with different host names, so a wrong
 * pick shows up in the comparison.
 */
#include "app/host_choice.h"

#include <gtest/gtest.h>

namespace corvane::app {
namespace {

    TEST(HostChoice, NameAndAlternateChooseTheEndpoint)
    {
        // The last two share port 5000, so only the host tells them apart.
        const ServerEndpoints endpoints { { "main.test", 443 }, { "plain.test", 5000 },
            { "second.test", 5000 } };
        struct Row {
            const char* name;
            const char* typed;
            bool alternate;
            const char* host;
            std::uint16_t port;
            const char* shownHost;
            std::uint16_t shownPort;
            const char* sentName;
        };
        // The third row sets the alternate flag as well, to show that a leading hash wins over it:
        // "#bo#b" dials second.test, shows plain.test and sends "bob".
        const Row rows[] = {
            { "default is the plain domain", "bob", false, "plain.test", 5000, "plain.test", 5000,
                "bob" },
            { "alternate is the main host", "bob", true, "main.test", 443, "main.test", 443,
                "bob" },
            { "hash selects the secondary host and loses every hash", "#bo#b", true, "second.test",
                5000, "plain.test", 5000, "bob" },
            { "hash later in the name changes nothing", "bo#b", false, "plain.test", 5000,
                "plain.test", 5000, "bo#b" },
            { "guest", "g", false, "plain.test", 5000, "plain.test", 5000, "g" },
        };
        for (const auto& row : rows) {
            const auto choice = chooseHost(row.typed, row.alternate, endpoints);
            EXPECT_EQ(choice.endpoint.host, row.host) << row.name;
            EXPECT_EQ(choice.endpoint.port, row.port) << row.name;
            EXPECT_EQ(choice.shown.host, row.shownHost) << row.name;
            EXPECT_EQ(choice.shown.port, row.shownPort) << row.name;
            EXPECT_EQ(choice.name, row.sentName) << row.name;
        }
    }

} // namespace
} // namespace corvane::app
