/*
 * Checks how a channel is picked and what follows from the choice. Text typed into the go box
 * becomes a channel, a custom channel becomes a row in the settings, and a row number is turned
 * back into a channel. The last tests cover which names may be chosen, and the server commands,
 * the line prefix and the split set that a chosen channel leads to.
 */
#include "console/channel_choice.h"

#include "settings/shared_settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane::console {
namespace {

    TEST(ChannelChoice, GoBoxReadsTheLeadingChannelNumber)
    {
        struct Row {
            const char* name;
            const char* typed;
            std::optional<std::string> channel;
        };
        // Leading digits are read as a number and given back without leading zeros, so "12abc" and
        // "012" both become "12". The highest channel is 399. Zero is accepted as "0" but not as
        // "00".
        const Row rows[] = {
            { "zero", "0", "0" },
            { "plain number", "250", "250" },
            { "number then letters", "12abc", "12" },
            { "leading zeros", "012", "12" },
            { "highest", "399", "399" },
            { "too high", "400", std::nullopt },
            { "negative", "-5", std::nullopt },
            { "letters", "abc", std::nullopt },
            { "double zero", "00", std::nullopt },
            { "empty", "", std::nullopt },
        };
        for (const auto& row : rows)
            EXPECT_EQ(goBoxChannel(row.typed), row.channel) << row.name;
    }

    TEST(ChannelChoice, CustomChannelAddsOneRowToBothListsEveryTime)
    {
        settings::SharedSettings settings;
        // One count serves as the starting point for both lists, so the test also relies on
        // channels and commands having the same length at the start.
        const auto rows = settings.channels().size();
        addCustomChannel(settings, "250");
        // The same number again is not merged with the first: each call adds a row, which makes
        // two more in each list.
        addCustomChannel(settings, "250");
        ASSERT_EQ(settings.channels().size(), rows + 2);
        EXPECT_EQ(settings.commands().size(), rows + 2);
        EXPECT_EQ(settings.channels().back(), "250");
        EXPECT_EQ(settings.commands().back(), "250");
        // With the old count as the first new index, rows + 1 is the second added row and the last
        // in the list.
        EXPECT_EQ(channelForRow(settings, rows + 1), "250");
    }

    TEST(ChannelChoice, RowsGiveTheirValueExceptTheInstructionRows)
    {
        const settings::SharedSettings settings;
        EXPECT_EQ(channelForRow(settings, 0), std::nullopt);
        EXPECT_EQ(channelForRow(settings, 1), std::nullopt);
        EXPECT_EQ(channelForRow(settings, 2), "shout");
        EXPECT_EQ(channelForRow(settings, 3), "250");
        // An index equal to the size is one past the last row and gives nothing instead of reading
        // beyond the list.
        EXPECT_EQ(channelForRow(settings, settings.commands().size()), std::nullopt);
    }

    TEST(ChannelChoice, ChoosableChannels)
    {
        for (const char* good : { "shout", "0", "1", "250", "399" })
            EXPECT_TRUE(isChoosableChannel(good)) << good;
        // This check is stricter than the go box: "012" and "12abc" are refused here although
        // goBoxChannel reads both as "12". The text must already be in its final form.
        for (const char* bad : { "", "400", "012", "12abc", "-1", "s-shout", "tell", "1 2" })
            EXPECT_FALSE(isChoosableChannel(bad)) << bad;
    }

    TEST(ChannelChoice, CommandsPrefixAndSplitSet)
    {
        struct Row {
            const char* name;
            const char* channel;
            bool joined;
            std::vector<std::string> commands;
            const char* prefix;
            const char* splitSet;
        };
        // Joining takes commands only the first time, so a joined channel has an empty list, but
        // its prefix and split set are the same as for a new one. A numbered channel is added and
        // then made the last one, and 0 is treated like the others, while shouts are switched on
        // with a set command and use "shout" itself as prefix.
        const Row rows[] = {
            { "new channel", "250", false, { "multi +channel 250", "multi last 250" }, "tell 250",
                "250 notify tell" },
            { "joined channel", "250", true, {}, "tell 250", "250 notify tell" },
            { "channel 0", "0", false, { "multi +channel 0", "multi last 0" }, "tell 0",
                "0 notify tell" },
            { "shouts", "shout", false, { "multi set shout 1" }, "shout", "shout notify tell" },
            { "shouts again", "shout", true, {}, "shout", "shout notify tell" },
        };
        for (const auto& row : rows) {
            const auto choice = chooseChannel(row.channel, row.joined);
            EXPECT_EQ(choice.commands, row.commands) << row.name;
            EXPECT_EQ(choice.prefix, row.prefix) << row.name;
            EXPECT_EQ(choice.splitSet, row.splitSet) << row.name;
        }
    }

} // namespace
} // namespace corvane::console
