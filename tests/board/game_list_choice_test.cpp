/*
 * Checks what choosing a row in a list of games leads to: examining a game, asking for another
 * list, or nothing, decided by the command stored with the row.
 */
#include "board/game_list_choice.h"

#include <gtest/gtest.h>

namespace corvane::board {
namespace {

    using Kind = GameListChoice::Kind;

    TEST(GameListChoice, RowsExamineAskForAnotherListOrDoNothing)
    {
        session::GameList list;
        // "history bob" is sent with "multi " in front and gives a "Trying" text to show; the
        // examine command is sent as stored.
        list.addGameItem("View history bob", "history bob");
        list.addGameItem("history tester", "none");
        list.addGameItem(" 0 + 1500 W x", "multi examine tester 0");
        struct Case {
            const char* name;
            int row;
            GameListChoice expected;
        };
        // Rows count from 0, so with three rows both 3 and -1 are out of range and do nothing.
        const Case cases[] = {
            { "other player's list", 0,
                { Kind::AskForList, "multi history bob", "Trying history bob" } },
            { "header", 1, {} },
            { "game", 2, { Kind::Examine, "multi examine tester 0", "" } },
            { "beyond the list", 3, {} },
            { "before the list", -1, {} },
        };
        for (const auto& c : cases) {
            const GameListChoice made = chooseGameListRow(list, c.row);
            EXPECT_EQ(made.kind, c.expected.kind) << c.name;
            EXPECT_EQ(made.line, c.expected.line) << c.name;
            EXPECT_EQ(made.tryingRow, c.expected.tryingRow) << c.name;
        }
        session::GameList waiting;
        // The waiting row stores "none", so choosing it again asks for nothing.
        waiting.addGameItem("trying history tester", "none");
        EXPECT_EQ(chooseGameListRow(waiting, 0).kind, Kind::Nothing);
    }

} // namespace
} // namespace corvane::board
