/*
 * Checks the rows offered for choosing a chat colour, the colour slot behind each row, and how a
 * choice is stored. The console fixture supplies the log that the rows are drawn from and the
 * colour manager that choices go through.
 */
#include "console/chat_color_choices.h"

#include "console/chat_colors.h"
#include "console/support/console_fixture.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    class ChatColorChoicesTest : public ::testing::Test, public test::ConsoleFixture { };

    TEST_F(ChatColorChoicesTest, FixedTypesThenChannelsNewestFirst)
    {
        // After the seven fixed types the log is read from its end: "97" comes first, the game row
        // and "0" are left out, then come "5" and "250". "tell" is already among the fixed types,
        // and the older "5" is not listed twice.
        add({ { "a", "5" }, { "b", "tell" }, { "c", "250" }, { "d", "5" }, { "e", "0" },
            { "f", "game_x_y_1" }, { "g", "97" } });
        EXPECT_EQ(chatColorChoices(log),
            (std::vector<std::string> { "server_text", "typed_text", "shout", "s-shout", "tell",
                "notify", "bot_tell", "97", "5", "250" }));
    }

    TEST_F(ChatColorChoicesTest, SlotsOfRows)
    {
        // Channels use their own number as slot, and named types lie from 400 up. The text "400"
        // gives nothing even though that slot exists, because it is reached by the name
        // "server_text".
        EXPECT_EQ(colorSlotFor("250"), 250);
        EXPECT_EQ(colorSlotFor("shout"), 403);
        EXPECT_EQ(colorSlotFor("server_text"), 400);
        EXPECT_EQ(colorSlotFor("notify"), 406);
        EXPECT_EQ(colorSlotFor("0"), std::nullopt);
        EXPECT_EQ(colorSlotFor("400"), std::nullopt) << "past the channels";
        EXPECT_EQ(colorSlotFor("99999"), std::nullopt);
    }

    TEST_F(ChatColorChoicesTest, ChosenColourIsStoredAndSurvivesAReload)
    {
        const platform::Color teal { 0, 128, 128, 255 };
        storeChosenColor(manager, "shout", teal);
        storeChosenColor(manager, "250", teal);
        EXPECT_EQ(getColor(&manager, "shout"), teal);

        EXPECT_EQ(storedColor("shout"), teal);
        EXPECT_EQ(storedColor("250"), teal);
        // A type that was never chosen must have no stored value, so saving does not write colours
        // for untouched slots.
        EXPECT_EQ(storedColor("tell"), std::nullopt);
    }

    TEST_F(ChatColorChoicesTest, BlackBringsTheDefaultBackForGood)
    {
        const platform::Color teal { 0, 128, 128, 255 };
        storeChosenColor(manager, "shout", teal);
        // Opaque black is the request to go back to the default, not a colour to show, so shout
        // ends up with its default colour.
        storeChosenColor(manager, "shout", platform::Color { 0, 0, 0, 255 });
        EXPECT_EQ(getColor(&manager, "shout"), defaultChatColors("shout"));
        // The next choice reloads the stored slots first; the old shout colour stays gone.
        storeChosenColor(manager, "tell", teal);
        EXPECT_EQ(getColor(&manager, "shout"), defaultChatColors("shout"));
    }

} // namespace
} // namespace corvane::console
