/*
 * Checks the functions that build commands from names, from quoted command text and from the types
 * of game list rows. The builders give nullopt when a part fails its check, so unchecked text does
 * not get into a line to be sent. The accepted rows also fix the exact spelling, including the
 * case of the verb.
 */
#include "protocol/player_commands.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    TEST(ConsoleCommands, HandlesAndGameNumbers)
    {
        // Letters, digits and hyphens pass, up to 17 characters. The underscore is refused, which
        // matters for row types, where it separates the parts.
        EXPECT_TRUE(isHandle("Anna-2"));
        EXPECT_TRUE(isHandle("abcdefghijklmnopq"));
        EXPECT_FALSE(isHandle("abcdefghijklmnopqr")) << "18 characters";
        EXPECT_FALSE(isHandle(""));
        EXPECT_FALSE(isHandle("ann;quit"));
        EXPECT_FALSE(isHandle("ann a"));
        EXPECT_FALSE(isHandle("ann_a"));
        EXPECT_TRUE(isGameNumber("12"));
        EXPECT_FALSE(isGameNumber("12a"));
        EXPECT_FALSE(isGameNumber(""));
    }

    TEST(ConsoleCommands, NameCommandsUseTheClientsVerb)
    {
        // The verb goes out with a capital here, and observe takes either a handle or a game
        // number.
        EXPECT_EQ(nameCommand(NameVerb::finger, "Anna"), "Finger Anna");
        EXPECT_EQ(nameCommand(NameVerb::observe, "12"), "Observe 12");
        EXPECT_EQ(nameCommand(NameVerb::history, "Anna"), "History Anna");
        EXPECT_EQ(nameCommand(NameVerb::liblist, "Anna"), "Liblist Anna");
        EXPECT_EQ(nameCommand(NameVerb::finger, "Anna\nquit"), std::nullopt);
        EXPECT_EQ(nameCommand(NameVerb::observe, "über"), std::nullopt);
    }

    TEST(ConsoleCommands, QuotedCommandsAreRebuiltFromACheckedArgument)
    {
        // The verb comes out in small letters and the argument unchanged: "Observe Anna" gives
        // "observe Anna". Extra words are refused, so "observe 12 ; quit" is not cut down to
        // "observe 12".
        const struct {
            const char* name;
            const char* command;
            std::optional<std::string> sent;
        } cases[] = {
            { "observe a game", "observe 12", "observe 12" },
            { "observe in capitals", "Observe Anna", "observe Anna" },
            { "finger a handle", "finger Anna", "finger Anna" },
            { "extra words", "observe 12 ; quit", std::nullopt },
            { "a bad argument", "finger An;na", std::nullopt },
            { "another verb", "match Anna", std::nullopt },
        };
        for (const auto& c : cases)
            EXPECT_EQ(quotedCommand(c.command), c.sent) << c.name;
    }

    TEST(ConsoleCommands, GameListCommandsPerList)
    {
        // A row type is game, list, player and index joined by underscores. game_history_Anna_7
        // has four parts and gives "Examine Anna 7"; three parts are a header, which has no game
        // to act on. A search row drops the player, so game_search_P_3 gives "logpgn 3".
        const struct {
            const char* name;
            GameListVerb verb;
            const char* rowType;
            std::optional<std::string> sent;
        } cases[] = {
            { "search list takes the index alone", GameListVerb::logpgn, "game_search_P_3",
                "logpgn 3" },
            { "history list names the player", GameListVerb::logpgn, "game_history_P_3",
                "logpgn P 3" },
            { "examine a history row", GameListVerb::examine, "game_history_Anna_7",
                "Examine Anna 7" },
            { "library row keeps its percent", GameListVerb::libappend, "game_liblist_Anna_%2",
                "Libappend Anna %2" },
            { "stored row names the opponent", GameListVerb::examine, "game_stored_Anna_Bob",
                "Examine Anna Bob" },
            { "header row", GameListVerb::examine, "game_history_Anna", std::nullopt },
            { "five parts", GameListVerb::examine, "game_history_Anna_7_8", std::nullopt },
            { "unknown list", GameListVerb::examine, "game_other_Anna_7", std::nullopt },
            { "bad player", GameListVerb::examine, "game_history_An;na_7", std::nullopt },
            { "bad index", GameListVerb::examine, "game_history_Anna_7 quit", std::nullopt },
        };
        for (const auto& c : cases)
            EXPECT_EQ(gameListCommand(c.verb, c.rowType), c.sent) << c.name;
    }

} // namespace
} // namespace corvane::protocol
