/*
 * Checks the menu of send prefixes: building it from the last teller and the chat log, turning a
 * chosen row into a prefix and a prompt text, and mapping a chat type to a prefix. "Command" heads
 * the menu and is also the result for chat types that offer no prefix.
 */
#include "console/send_prefix_menu.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // Entries are added oldest first while the menu lists newest first, so expected channels
    // appear in reverse.
    session::ChatLog logOf(const std::vector<std::string>& typesOldestFirst)
    {
        session::ChatLog log;
        for (const auto& type : typesOldestFirst)
            log.addChat("line\n", type);
        return log;
    }

    TEST(SendPrefixMenu, EntriesFromTellerAndNewestChatSources)
    {
        using Entries = std::vector<std::string>;
        struct Row {
            const char* name;
            const char* lastTeller;
            std::vector<std::string> log;
            Entries entries;
        };
        // Channel types must be plain numbers in range: "0", "400" and "12x" give nothing.
        // "Command" is not counted among the five slots, so ann plus channels 6, 5, 4 and 3 fill
        // them, and 2 and 1 are left out.
        const Row rows[] = {
            { "newest first, each once", "", { "250", "shout", "250" },
                { "Command", "tell 250", "shout" } },
            { "teller comes before the log", "bob", { "shout", "7" },
                { "Command", "tell bob", "tell 7", "shout" } },
            { "other chat types give nothing", "",
                { "tell", "typed_text", "server_text", "0", "400", "game_history_bob_1", "12x" },
                { "Command" } },
            { "five slots at most", "ann", { "1", "2", "3", "4", "5", "6" },
                { "Command", "tell ann", "tell 6", "tell 5", "tell 4", "tell 3" } },
        };
        for (const auto& row : rows) {
            const auto menu = buildSendPrefixMenu(row.lastTeller, "", logOf(row.log));
            EXPECT_EQ(menu.entries, row.entries) << row.name;
        }
    }

    // With no current teller, the name displayed before is kept.
    TEST(SendPrefixMenu, RemembersTheTellerOffered)
    {
        EXPECT_EQ(buildSendPrefixMenu("bob", "ann", logOf({})).lastTellerDisplayed, "bob");
        EXPECT_EQ(buildSendPrefixMenu("", "ann", logOf({})).lastTellerDisplayed, "ann");
    }

    TEST(SendPrefixMenu, ChoosingEntries)
    {
        const std::vector<std::string> entries { "Command", "tell bob", "shout" };
        const auto teller = choosePrefixEntry(entries, 1, "bob");
        // Stops the test before the result is dereferenced if no choice came back.
        ASSERT_TRUE(teller);
        EXPECT_EQ(teller->prefix, "tell bob");
        EXPECT_EQ(teller->shown, "bob") << "the prompt shows just the teller's name";

        const auto shout = choosePrefixEntry(entries, 2, "bob");
        ASSERT_TRUE(shout);
        EXPECT_EQ(shout->shown, "shout");

        EXPECT_EQ(choosePrefixEntry(entries, 0, "")->prefix, "Command");
        // Three entries have indexes 0 to 2, so 3 yields an empty result and not a prefix.
        EXPECT_FALSE(choosePrefixEntry(entries, 3, "")) << "an entry no longer in the menu";
    }

    // The type "tell" names nobody to reply to, so it falls back to "Command".
    TEST(SendPrefixMenu, DoubleTapPrefixFollowsTheChatType)
    {
        EXPECT_EQ(sendPrefixForChatType("250"), "tell 250");
        EXPECT_EQ(sendPrefixForChatType("shout"), "shout");
        EXPECT_EQ(sendPrefixForChatType("tell"), "Command");
        EXPECT_EQ(sendPrefixForChatType("0"), "Command");
        EXPECT_EQ(sendPrefixForChatType(""), "Command");
    }

} // namespace
} // namespace corvane::console
