/*
 * Checks the lines sent to the server around the log-on: the name, password and datagram settings,
 * the commands that follow them, and short commands built from a name or from text the server
 * supplies.
 */
#include "protocol/logon_lines.h"
#include "protocol/server_commands.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::protocol {
namespace {

    TEST(LogOnLines, SettingsLineTurnsOnExactlyTheWantedDatagrams)
    {
        const std::string line = level2SettingsLine();
        // The prefix takes 15 characters and the flags 153, which makes 169 with the newline. Both
        // are asserted first because the loop below indexes the flags up to 152.
        ASSERT_EQ(line.size() + 1, 169u); // with its newline
        ASSERT_EQ(line.rfind("level2settings=", 0), 0u);
        // 103 is absent here, because the log-on commands name it on their own in multi Set-2 103
        // 1.
        const std::set<int> wanted = { 0, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 28, 31, 32, 34,
            40, 42, 43, 50, 51, 56, 63, 64, 65, 69, 72, 73, 77, 82, 83, 86, 99, 104, 132, 152 };
        const std::string flags = line.substr(15);
        for (int i = 0; i < 153; ++i)
            EXPECT_EQ(flags[i], wanted.count(i) ? '1' : '0') << "datagram " << i;
    }

    TEST(LogOnLines, MemberAndGuest)
    {
        // Both # characters are taken out of the name, the inner one as well as the leading one.
        const LogOnLines member = memberLogOnLines("#my#name", "pw");
        EXPECT_EQ(member.name, "myname");
        EXPECT_EQ(member.password, "pw");
        const LogOnLines guest = guestLogOnLines();
        EXPECT_EQ(guest.name, "g");
        EXPECT_EQ(guest.password, "");
        EXPECT_EQ(guest.settings, level2SettingsLine());
    }

    TEST(ServerCommands, LogOnSettingsAndNotice)
    {
        std::vector<std::string> lines = { "multi set-quietly prompt 0", "multi set style 12",
            "multi set bell 0", "multi Set-2 103 1",
            "multi set-quietly interface Corvane Chess 1.0v on Mac Catalyst" };
        EXPECT_EQ(logOnSettingsCommands({ false }), lines);
        // The flag adds one line at the end and leaves the order of the others as it was.
        lines.push_back("iloggedonipad");
        EXPECT_EQ(logOnSettingsCommands({ true }), lines);
    }

    TEST(ServerCommands, BuiltLines)
    {
        EXPECT_EQ(logPgnCommand("tester"), "logpgn tester -1");
        EXPECT_EQ(multi("observe 5"), "multi observe 5");
        EXPECT_EQ(acceptChallenge("friend"), "multi accept friend");
        EXPECT_EQ(declineChallenge("friend"), "multi decline friend");
        // A command the server wants sent back goes as one line, control characters removed.
        EXPECT_EQ(commandFromServer("tell bot join 5\nquit\r\x19"), "tell bot join 5quit");
    }

} // namespace
} // namespace corvane::protocol
