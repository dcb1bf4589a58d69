/*
 * Checks that a game list keeps each row's text and its command at the same index, and that the
 * listener hears additions as well as a reset.
 */
#include "session/game_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::session {
namespace {

    using Texts = std::vector<std::string>;

    // Both events feed one counter, so a test sees how many notifications came but not of which
    // kind.
    struct CountingListener : BoardGameListListener {
        int changes = 0;
        void gameListRowAdded() override { ++changes; }
        void gameListReset() override { ++changes; }
    };

    TEST(GameList, RowsKeepTheirCommandsAndResetEmptiesBoth)
    {
        GameList list;
        CountingListener listener;
        list.setListener(&listener);
        // A row without a command is kept as the text "none", so the two lists stay equally long.
        list.addGameItem("history bob", GameList::noCommand);
        list.addGameItem(" 1 + 1500 W alice", "multi examine bob 1");
        EXPECT_EQ(list.gameListings(), (Texts { "history bob", " 1 + 1500 W alice" }));
        EXPECT_EQ(list.gameCommands(), (Texts { "none", "multi examine bob 1" }));
        EXPECT_EQ(listener.changes, 2);

        list.resetGameLists();
        EXPECT_TRUE(list.gameListings().empty());
        EXPECT_TRUE(list.gameCommands().empty());
        EXPECT_EQ(listener.changes, 3);
    }

} // namespace
} // namespace corvane::session
