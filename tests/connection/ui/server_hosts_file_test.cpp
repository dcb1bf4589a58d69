/*
 * Writes a small settings file, opens it through QtUserDefaults and checks that ServerHosts takes
 * its hosts and ports from the General section.
 */
#include "connection/server_hosts.h"
#include "platform/qt/qt_user_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using corvane::connection::ServerHost;
using corvane::connection::ServerHosts;

namespace {

// The way the README tells users to point the client at a server.
TEST(ServerHostsFile, HostsWrittenInTheSettingsFileGeneralSectionAreUsed)
{
    // The random number keeps test runs at the same time from sharing a file.
    const auto file = fs::temp_directory_path()
        / ("corvane-hosts-" + std::to_string(std::random_device {}()) + ".ini");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(file) << "[General]\nServerPlainDomain=127.0.0.1\nServerPlainPort=5000\n"
                           "ServerMainPort=15443\n";

    corvane::platform::qt::QtUserDefaults defaults(file);
    const ServerHosts hosts(defaults);

    EXPECT_EQ(hosts.plainDomain(), (ServerHost { "127.0.0.1", 5000 }));
    // The file gives a port but no domain for the main host, so the port changes while the host
    // name keeps its default.
    EXPECT_EQ(hosts.mainHost().port, 15443);
    EXPECT_EQ(hosts.mainHost().host, "main.daz.example");
    fs::remove(file);
}

} // namespace
