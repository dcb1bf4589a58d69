/*
 * Checks which command prefix goes with the console's focus: "tell" plus a number for a channel,
 * "shout" for shouts, and "Command" otherwise.
 */
#include "console/focus_status.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(FocusStatus, PrefixFollowsTheFocus)
    {
        // Without channelList the selector decides and chosen is ignored, so all chat with 250
        // chosen still gives "Command". With it, chosen decides in these rows. Channel 0 gets no
        // tell prefix.
        struct Row {
            const char* name;
            const char* selector;
            bool channelList;
            const char* chosen;
            const char* prefix;
        };
        const Row rows[] = {
            { "channel", "250", false, "", "tell 250" },
            { "shouts", "shout", false, "", "shout" },
            { "channel 0 in split mode", "0", false, "", "Command" },
            { "all chat in split mode", "", false, "250", "Command" },
            { "tells in channel-list mode", "tell", true, "250", "tell 250" },
            { "all chat, shouts chosen", "", true, "shout", "shout" },
            { "channel-list mode, nothing chosen", "notify", true, "", "Command" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(prefixForFocus(row.selector, row.channelList, row.chosen), row.prefix)
                << row.name;
    }

} // namespace
} // namespace corvane::console
