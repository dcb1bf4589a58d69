/*
 * Checks the readable titles for chat types and channels. Fixed types have set wording, while a
 * channel title joins its number with the name from the settings, or falls back to "Channel" and
 * the number when there is none.
 */
#include "console/chat_type_title.h"

#include "console/channel_choice.h"
#include "settings/shared_settings.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(ChatTypeTitle, ChatTypesAndChannelsReadAsNames)
    {
        settings::SharedSettings settings;
        // Cleared first so that channel 165 has no name in the table below. The name is set again
        // at the end to show the other form.
        settings.setRadioChannelName("");
        console::addCustomChannel(settings, "12");
        struct Case {
            const char* row;
            const char* title;
        };
        const Case cases[] = {
            { "server_text", "Server text" },
            { "typed_text", "Your typed lines" },
            { "shout", "Shouts" },
            { "s-shout", "S-shouts and announcements" },
            { "tell", "Tells" },
            { "notify", "Notifications" },
            { "bot_tell", "Bot tells" },
            { "game_list", "Game lists" },
            { "250", "250 Lobby (English)" },
            { "1", "1 Basic Help - Moderated" },
            // A radio-show row without a name.
            { "165", "Channel 165" },
            // A channel typed into the channel list's box is a row that is only its number.
            { "12", "Channel 12" },
            { "7", "Channel 7" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(chatTypeTitle(c.row, &settings), c.title) << c.row;
        settings.setRadioChannelName("Chess Talk");
        // The settings object is the same as before, so the title has to be worked out from the
        // current name at each call.
        EXPECT_EQ(chatTypeTitle("165", &settings), "165 Chess Talk");
        // Null settings are allowed. There is no list to find a name in, so even 250 loses "Lobby
        // (English)".
        EXPECT_EQ(chatTypeTitle("250", nullptr), "Channel 250");
    }

} // namespace
} // namespace corvane::console
