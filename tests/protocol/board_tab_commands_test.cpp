/*
 * Checks the lines that the board tab sends for menu items, game lists, listed games and messages
 * typed during a game. Values that come from records or from the user are tested before they
 * become part of a line, and a value that does not fit gives std::nullopt and so no line. The
 * tests are mostly tables that pair a result with the expected text.
 */
#include "protocol/board_tab_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvane::protocol {
namespace {

    using Line = std::optional<std::string>;

    TEST(BoardTabCommands, MenuItemsSendTheirLinesAsWritten)
    {
        // The texts are compared letter for letter, as the lines do not share one form: "Draw" and
        // "Observe *" go without the "multi" that others carry.
        const std::pair<BoardCommand, const char*> rows[] = {
            { BoardCommand::OfferDraw, "Draw" },
            { BoardCommand::Resign, "Resign" },
            { BoardCommand::OfferAbort, "Abort" },
            { BoardCommand::Adjourn, "multi adjourn" },
            { BoardCommand::PlayTrainingBot, "multi play trainingbot" },
            { BoardCommand::Flip, "multi flip" },
            { BoardCommand::Rematch, "multi rematch" },
            { BoardCommand::Resume, "multi resume" },
            { BoardCommand::Unexamine, "multi unexamine" },
            { BoardCommand::ExamineMode, "multi examine" },
            { BoardCommand::ObserveAll, "Observe *" },
        };
        for (const auto& [command, line] : rows)
            EXPECT_EQ(boardCommand(command), line);
    }

    TEST(BoardTabCommands, ValuesFromRecordsAreCheckedBeforeTheyGoOut)
    {
        // The result is already computed when the table is built, so functions with different
        // parameters fit into one loop.
        struct Row {
            const char* name;
            Line made;
            Line expected;
        };
        // Surrounding blanks and control characters are removed first, and what is left must be a
        // single word or number. So " 123 " becomes 123 and "bob\r\n" becomes bob, but "12; quit"
        // and "bob x" are refused whole and not cut down to their first part. Quick seeks exist
        // for certain minutes: 15 gives a line and 2 gives none.
        const Row rows[] = {
            { "unobserve", unobserveCommand("123"), "multi unobserve 123" },
            { "unobserve drops the record's blanks", unobserveCommand(" 123 "),
                "multi unobserve 123" },
            { "unobserve before the first board line", unobserveCommand(" "), std::nullopt },
            { "unobserve of a word", unobserveCommand("12; quit"), std::nullopt },
            { "last game", examineLastGameCommand("knightrider"), "multi examine knightrider -1" },
            { "last game without a handle", examineLastGameCommand(""), std::nullopt },
            { "last game, control characters removed", examineLastGameCommand("bob\r\n"),
                "multi examine bob -1" },
            { "last game of a name with a blank", examineLastGameCommand("bob x"), std::nullopt },
            { "quick seek", quickSeekCommand(15), "multi 15-minute" },
            { "quick seek not offered", quickSeekCommand(2), std::nullopt },
        };
        for (const auto& row : rows)
            EXPECT_EQ(row.made, row.expected) << row.name;
    }

    // A list request yields two texts together: the row shown while the list is on its way and the
    // line to send. Both contain the same request, with the handle added where needed.
    TEST(BoardTabCommands, GameListOpeningAddsTheHandleToTheUsersOwnLists)
    {
        struct Row {
            const char* name;
            const char* request;
            const char* whoAmI;
            std::optional<GameListOpening> expected;
        };
        // The handle is added only to a bare request: "liblist" with "abc" becomes "liblist abc",
        // while "liblist bob" keeps its own name. Without a handle a bare "history" has no owner
        // to ask for and gives nothing.
        const Row rows[] = {
            { "history", "history", "abc",
                GameListOpening { "trying history abc", "multi history abc" } },
            { "bare liblist takes the handle", "liblist", "abc",
                GameListOpening { "trying liblist abc", "multi liblist abc" } },
            { "another player's library goes as it is", "liblist bob", "abc",
                GameListOpening { "trying liblist bob", "multi liblist bob" } },
            { "no handle yet", "history", "", std::nullopt },
            { "not a list request", "finger", "abc", std::nullopt },
            { "library of a malformed name", "liblist bob;quit", "abc", std::nullopt },
        };
        for (const auto& row : rows) {
            const auto made = gameListOpening(row.request, row.whoAmI);
            // Stops the test if just one side has a value; otherwise row.expected could be
            // dereferenced below while it is empty.
            ASSERT_EQ(made.has_value(), row.expected.has_value()) << row.name;
            // Rows that expect nothing are finished here, since both sides are empty.
            if (made) {
                EXPECT_EQ(made->tryingRow, row.expected->tryingRow) << row.name;
                EXPECT_EQ(made->line, row.expected->line) << row.name;
            }
        }
    }

    TEST(BoardTabCommands, ListedGamesAreExaminedByOwnerAndIndex)
    {
        struct Row {
            const char* name;
            Line made;
            Line expected;
        };
        // The kind of list decides how the index is written: row 3 of a history is "3", and row 3
        // of a library is "%3". An empty owner leaves its word out, giving "multi examine 3"
        // without a double blank. For a search, the search word takes the owner's place and may
        // hold characters such as "=" and "_". Asking for another player's list works for history
        // and liblist and gives nothing for "search".
        const Row rows[] = {
            { "history row", listedGameCommand("history", "bob", "3"), "multi examine bob 3" },
            { "library row", listedGameCommand("liblist", "bob", "3"), "multi examine bob %3" },
            { "no owner", listedGameCommand("history", "", "3"), "multi examine 3" },
            { "search word holding \"_\"", listedGameCommand("search", "w=al_ice", "12"),
                "multi examine w=al_ice 12" },
            { "index not a number", listedGameCommand("history", "bob", "3 x"), std::nullopt },
            { "owner with a blank", listedGameCommand("history", "bob quit", "3"), std::nullopt },
            { "control characters removed", listedGameCommand("history", "bob\x07", "3\r"),
                "multi examine bob 3" },
            { "other player's history", otherPlayersListCommand("history", "bob"), "history bob" },
            { "other player's library", otherPlayersListCommand("liblist", "bob"), "liblist bob" },
            { "other player's list of another kind", otherPlayersListCommand("search", "bob"),
                std::nullopt },
            { "other player not a handle", otherPlayersListCommand("history", "b b"),
                std::nullopt },
        };
        for (const auto& row : rows)
            EXPECT_EQ(row.made, row.expected) << row.name;
    }

    // The kind of message picks the word in front: say, kibitz or whisper.
    TEST(BoardTabCommands, GameMessagesTakeTheirPrefixUnlessTheyAreCommands)
    {
        EXPECT_EQ(gameMessageCommand(GameMessageKind::TellOpponent, "hello"), "say hello");
        EXPECT_EQ(gameMessageCommand(GameMessageKind::Kibitz, "nice"), "kibitz nice");
        EXPECT_EQ(gameMessageCommand(GameMessageKind::Whisper, "hm"), "whisper hm");
        // A text that starts with a slash is a command of its own, so it goes out unchanged,
        // whatever kind is chosen.
        EXPECT_EQ(gameMessageCommand(GameMessageKind::Kibitz, "/finger bob"), "/finger bob");
        // An empty message still gives a line, with the blank after the prefix kept.
        EXPECT_EQ(gameMessageCommand(GameMessageKind::TellOpponent, ""), "say ");
    }

} // namespace
} // namespace corvane::protocol
