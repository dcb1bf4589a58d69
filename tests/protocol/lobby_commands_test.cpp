/*
 * Feeds tables of text to the functions that turn it into lobby commands, and checks either the
 * exact line built or nullopt for a refusal. One helper runs a table against a builder, so a new
 * builder needs only the same signature and its own rows. The rows hold to one rule: accepted text
 * is rebuilt in a normal form, and bad text is refused whole, not cut down to its good part.
 */
#include "protocol/lobby_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace corvane::protocol {
namespace {

    using Builder = std::function<std::optional<std::string>(std::string_view)>;

    // A refusal row expects nullopt, which differs from an optional holding an empty string, so a
    // builder may not answer bad input with "".
    struct Case {
        const char* name;
        std::string_view input;
        std::optional<std::string> expected;
    };

    // EXPECT lets the later rows run after a mismatch, and the name in the message tells which row
    // failed.
    void check(const Builder& build, std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(build(c.input), c.expected) << c.name;
    }

    TEST(LobbyCommands, TournamentJoin)
    {
        // The prefix ends up on the line once: "multi td join 12" comes back unchanged, while "
        // join   12 " becomes "multi join 12". The row with too many words is short and the
        // overlong row has just two words, so count and length are tested apart.
        check(tournamentJoinLine,
            {
                { "one word", "J", "multi J" },
                { "tell to the director", "tell TomatoBot join 5", "multi tell TomatoBot join 5" },
                { "multi kept once", "multi td join 12", "multi td join 12" },
                { "spaces collapse", "  join   12 ", "multi join 12" },
                { "multi inside a word is a word", "tell multiBot join",
                    "multi tell multiBot join" },
                { "empty", "", std::nullopt },
                { "multi alone", "multi", std::nullopt },
                { "second line", "join 5\nset password x", std::nullopt },
                { "carriage return", "join 5\r", std::nullopt },
                { "command separator", "join 5; resign", std::nullopt },
                { "command word with a digit", "j2 5", std::nullopt },
                { "quote in an argument", "tell bot \"hi\"", std::nullopt },
                { "outside ASCII", "join caf\xc3\xa9", std::nullopt },
                { "too many words", "tell a b c d e f g h i", std::nullopt },
                { "too long",
                    std::string_view("join 000000000000000000000000000000000000000000"
                                     "000000000000000000000000000000000000000000000000"
                                     "000000000000000000000000000000000000000000000000"
                                     "000000000000000000000000000000000000000000000000"
                                     "0000000000"),
                    std::nullopt },
            });
    }

    TEST(LobbyCommands, BotLinksRequestNeedsAHandle)
    {
        // The name lands in the middle of a tell, so it has to be a single handle of at most 17
        // characters.
        check(botLinksRequest,
            {
                { "director", "Tomato", "multi tell Tomato bot_info2" },
                { "handle with a hyphen", "Little-Per", "multi tell Little-Per bot_info2" },
                { "empty name", "", std::nullopt },
                { "a word with a colon", "Tournament:", std::nullopt },
                { "eighteen characters", "abcdefghijklmnopqr", std::nullopt },
            });
    }

    TEST(LobbyCommands, WatchAndJoinOfAnnouncedGames)
    {
        // The command word is put in small letters but the argument keeps its case: "Observe 12"
        // gives "observe 12", and Carlsen stays Carlsen.
        check(eventWatchLine,
            {
                { "game number", "observe 123", "observe 123" },
                { "capital command word", "Observe 12", "observe 12" },
                { "player", "observe Carlsen", "observe Carlsen" },
                { "no argument", "observe", std::nullopt },
                { "two arguments", "observe 12 13", std::nullopt },
                { "other command", "resign 12", std::nullopt },
                { "hidden second command", "observe 12\nresign", std::nullopt },
                { "web link", "observe http://x", std::nullopt },
            });
        // One or two arguments pass, and a sign needs digits after it: "bob -1" is kept, "bob -"
        // is refused.
        check(eventJoinLine,
            {
                { "player and game", "examine bob -1", "examine bob -1" },
                { "library game", "EXAMINE %3", "examine %3" },
                { "stored game", "examine #12", "examine #12" },
                { "nothing to examine", "examine", std::nullopt },
                { "bare sign", "examine bob -", std::nullopt },
                { "three words", "examine bob 1 2", std::nullopt },
                { "observe is no join", "observe 12", std::nullopt },
            });
        // The number after the name is optional, the name is not.
        check(libraryRequest,
            {
                { "library of a player", "liblist Tomato", "liblist Tomato" },
                { "command word in any case", "LibList Tomato", "liblist Tomato" },
                { "with a number", "liblist Tomato 2", "liblist Tomato 2" },
                { "no name", "liblist", std::nullopt },
                { "a path", "liblist ../x", std::nullopt },
            });
    }

} // namespace
} // namespace corvane::protocol
