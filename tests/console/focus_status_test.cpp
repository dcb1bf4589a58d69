#include "console/focus_status.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(FocusStatus, DisplayNames)
    {
        EXPECT_EQ(getDisplayChatPrefix("game_history_bob_3"), "game_list");
        EXPECT_EQ(getDisplayChatPrefix("server_text"), "non channel");
        EXPECT_EQ(getDisplayChatPrefix("250"), "250");
        EXPECT_EQ(getDisplayChatPrefix("tell"), "tell");
    }

    TEST(FocusStatus, LineByFocusModeAndOrientation)
    {
        const std::string tail = ". Double click in console to see all chat.";
        struct Row {
            const char* name;
            FocusLineInput input;
            std::string text;
        };
        const Row rows[] = {
            { "nothing focused", { "", "", false, false },
                "Double click on a type of text to focus in." },
            { "both", { "server_text", "250", false, false },
                "Focused on non channel and 250" + tail },
            { "top, split, portrait", { "", "shout", false, false },
                "Top focused on shout" + tail },
            { "top, split, landscape", { "", "shout", false, true },
                "Right focused on shout" + tail },
            { "top, channel list", { "", "tell", true, true }, "Focused on tell" + tail },
            { "bottom, portrait", { "game_list_x", "", false, false },
                "Bottom focused on game_list" + tail },
            { "bottom, landscape", { "notify", "", false, true }, "Left focused on notify" + tail },
        };
        for (const auto& row : rows)
            EXPECT_EQ(focusStatusText(row.input), row.text) << row.name;
    }

    TEST(FocusStatus, PrefixFollowsTheFocus)
    {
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
