/*
 * Checks the builders of the block and report commands: a name that isHandle refuses must yield no
 * command from either, and report text must leave as one line of at most 400 characters. One table
 * of names runs through isHandle, blockCommand and reportCommand, so the check and both builders
 * have to agree. Unlike a bad handle, awkward report text is altered to fit and not refused.
 */
#include "protocol/chat_policy_commands.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    TEST(ChatPolicyCommands, OnlyHandlesGoIntoCommands)
    {
        struct Row {
            const char* name;
            const char* handle;
            bool accepted;
        };
        const Row rows[] = {
            { "letters digits and dash", "Bob-2x", true },
            { "seventeen characters", "abcdefghijklmnopq", true },
            { "eighteen characters", "abcdefghijklmnopqr", false },
            { "empty", "", false },
            { "a blank would add an argument", "bob ann", false },
            { "a line end would add a command", "bob\nquit", false },
            { "title marks are not part of a handle", "bob(GM)", false },
        };
        for (const auto& row : rows) {
            EXPECT_EQ(isHandle(row.handle), row.accepted) << row.name;
            EXPECT_EQ(blockCommand(row.handle).has_value(), row.accepted) << row.name;
            EXPECT_EQ(reportCommand(row.handle, "x").has_value(), row.accepted) << row.name;
        }
        EXPECT_EQ(blockCommand("bob"), "multi +censor bob");
    }

    TEST(ChatPolicyCommands, ReportTextIsOneLineCutTo400Characters)
    {
        EXPECT_EQ(reportCommand("bob", ""), "multi complain bob ");
        // The carriage return and the line feed each become a blank, hence the two between the
        // words.
        EXPECT_EQ(reportCommand("bob", "spam\r\nand more"), "multi complain bob spam  and more");

        const std::string prefix = "multi complain bob ";
        const auto ascii = reportCommand("bob", std::string(500, 'a'));
        // The limit covers the whole command: the prefix takes 19 characters, so 381 of the 500
        // remain.
        EXPECT_EQ(ascii, prefix + std::string(400 - prefix.size(), 'a'));

        // Two-byte characters: 400 characters, never half of one.
        std::string accents;
        for (int i = 0; i < 500; ++i)
            accents += "\u00e9";
        const auto cut = reportCommand("bob", accents);
        ASSERT_TRUE(cut);
        // 381 two-byte characters make 19 + 762 = 781 bytes, so a limit counted in bytes would
        // fail here.
        EXPECT_EQ(cut->size(), prefix.size() + 2 * (400 - prefix.size()));
        EXPECT_EQ(cut->substr(cut->size() - 2), "\u00e9");
    }

} // namespace
} // namespace corvane::protocol
