/*
 * Checks where the server names and ports come from: values stored in the user defaults, or
 * built-in ones when nothing usable is stored. ServerHosts reads the store at the time of the
 * call, so a changed setting works without a new object. Hosts and ports that make no sense are
 * replaced by the defaults.
 */
#include "connection/server_hosts.h"

#include <gtest/gtest.h>

using corvane::connection::ServerHost;
using corvane::connection::ServerHosts;
using corvane::platform::MemoryUserDefaults;

namespace {

// ".example" has 8 characters, and asking for more than 8 refuses the bare suffix with no name
// before it.
bool underExampleDomain(const std::string& host)
{
    return host.size() > 8 && host.substr(host.size() - 8) == ".example";
}

TEST(ServerHosts, DefaultsArePlaceholdersWithTheServersPorts)
{
    MemoryUserDefaults defaults;
    const ServerHosts hosts(defaults);

    EXPECT_EQ(hosts.mainHost().port, 443);
    EXPECT_EQ(hosts.plainDomain().port, 5000);
    EXPECT_EQ(hosts.secondaryHost().port, 5000);
    for (const auto& name : { hosts.mainHost().host, hosts.plainDomain().host,
             hosts.secondaryHost().host, hosts.webHost() })
        EXPECT_TRUE(underExampleDomain(name)) << name;
}

TEST(ServerHosts, StoredValuesAreReadAtEachCall)
{
    MemoryUserDefaults defaults;
    // Built before the values are stored, so copying them on construction would fail this test.
    const ServerHosts hosts(defaults);
    defaults.setValue(ServerHosts::mainHostKey, "127.0.0.1");
    defaults.setInteger(ServerHosts::mainPortKey, 15443);
    defaults.setValue(ServerHosts::plainDomainKey, "localhost");
    defaults.setInteger(ServerHosts::plainPortKey, 15000);
    defaults.setValue(ServerHosts::secondaryHostKey, "::1");
    defaults.setInteger(ServerHosts::secondaryPortKey, 15001);
    defaults.setValue(ServerHosts::webHostKey, "web.test");

    EXPECT_EQ(hosts.mainHost(), (ServerHost { "127.0.0.1", 15443 }));
    EXPECT_EQ(hosts.plainDomain(), (ServerHost { "localhost", 15000 }));
    EXPECT_EQ(hosts.secondaryHost(), (ServerHost { "::1", 15001 }));
    EXPECT_EQ(hosts.webHost(), "web.test");
}

TEST(ServerHosts, MalformedValuesFallBackToTheDefaults)
{
    struct Case {
        const char* name;
        const char* host;
        const char* port;
    };
    // Ports are stored as text here, which lets the rows hold words and numbers outside 1 to
    // 65535; 65536 is the first one too large.
    const Case cases[] = {
        { "empty", "", "" },
        { "blank inside and port text", "evil host", "port" },
        { "line break and port out of range", "a\nb", "65536" },
        { "control character and port zero", "a\x01", "0" },
        { "negative port", "\t", "-1" },
    };
    MemoryUserDefaults untouched;
    // The expected value comes from an empty store, so this test need not change when a default
    // does.
    const auto expected = ServerHosts(untouched).mainHost();
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, which would otherwise not tell the rows apart.
        SCOPED_TRACE(c.name);
        MemoryUserDefaults defaults;
        defaults.setValue(ServerHosts::mainHostKey, c.host);
        defaults.setValue(ServerHosts::mainPortKey, c.port);
        EXPECT_EQ(ServerHosts(defaults).mainHost(), expected);
    }
}

} // namespace
