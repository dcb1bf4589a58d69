// Game lists fed straight to the parser: the rows the overlay gets, their examine commands, and
// the list's chat types when no overlay is open.
#include "protocol/support/session_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

    using Texts = std::vector<std::string>;

    const std::string Y = "\x19";
    // Frames one datagram; tests join several into a single feed, as a list arrives with its
    // header in front of its rows.
    std::string dg(const std::string& content)
    {
        return Y + "(" + content + Y + ")";
    }

    // One game of a list: White, Black and the index as given, the rest a rated blitz game.
    std::string row(const std::string& index, const std::string& white, const std::string& black)
    {
        // The arguments go in unquoted, so a caller that wants a blank or a line end inside a name
        // has to pass the braces too.
        return dg("73 " + index + " x x 2024.01.02 10:00 " + white + " 1500 " + black
            + " 1600 1 1 0 5 0 x x B00 0 0 Res {a note}");
    }

    // Starts each test as the user "tester" with the game list overlay open. The name decides
    // which history counts as the user's own, and tests of the console rows close the overlay
    // before they feed anything.
    class GameListHandlersTest : public ::testing::Test {
    protected:
        GameListHandlersTest()
            : session(std::filesystem::temp_directory_path())
        {
            session.sender.socket = &socket;
            session.sessionState.setWhoAmI("tester");
            session.screens.gameListOverlay = true;
        }
        void feed(const std::string& bytes) { session.parser.feed(bytes); }
        const Texts& commands() const { return session.boardGameList.gameCommands(); }

        Session session;
        RecordingSocket socket;
    };

    // The owner or search text must come back whole in the examine command. Splitting a joined
    // text at its underscores would turn "al_ice" or "w=al_ice_2" into the wrong owner and index.
    TEST_F(GameListHandlersTest, OwnersAndSearchWordsHoldingUnderscoresExamineTheRightGame)
    {
        struct Case {
            const char* name;
            std::string header;
            std::string game;
            Texts expected;
        };
        // The first command belongs to the header, which opens no game. Library games are named by
        // "%" and the index, history and search games by the index alone. An index such as "3;" or
        // an owner holding a blank gives "none", since either would change the command it is put
        // into.
        const Case cases[] = {
            { "history of a player", dg("72 history al_ice"), row("3", "al_ice", "bob"),
                { "none", "multi examine al_ice 3" } },
            { "library", dg("72 liblist bo_b_"), row("4", "x", "y"),
                { "none", "multi examine bo_b_ %4" } },
            { "search", dg("72 search w=al_ice_2"), row("12", "al_ice_2", "bob"),
                { "none", "multi examine w=al_ice_2 12" } },
            { "index the server sent malformed", dg("72 history bob"), row("3;", "bob", "x"),
                { "none", "none" } },
            { "owner that is no word", dg("72 history {bob quit}"), row("3", "bob", "x"),
                { "none", "none" } },
        };
        // The cases share one session, so the two entries expected each time also show that a new
        // header clears the list before it.
        for (const auto& c : cases) {
            feed(c.header + c.game);
            EXPECT_EQ(commands(), c.expected) << c.name;
        }
    }

    TEST_F(GameListHandlersTest, OwnHistoryOffersTheLastOtherPlayersList)
    {
        // Bob's list comes first so that there is another player to remember. The user's own
        // header then puts a row leading back to that list at the top, which makes three commands
        // in place of two.
        feed(dg("72 history bob") + dg("72 history tester") + row("0", "tester", "x"));
        EXPECT_EQ(session.boardGameList.gameListings().front(), "View history bob");
        EXPECT_EQ(commands(), (Texts { "history bob", "none", "multi examine tester 0" }));
        // The owner's view of the game: the user played White.
        EXPECT_NE(session.boardGameList.gameListings().back().find(" W x "), std::string::npos);
    }

    TEST_F(GameListHandlersTest, WithoutTheOverlayRowsGoToBothLogsUnderTheListsChatTypes)
    {
        session.screens.gameListOverlay = false;
        feed(dg("72 liblist bo_b") + row("4", "bo_b", "x"));
        const auto log = session.gameLog();
        // Stops the test before the entries are indexed.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], (LogEntry { "liblist bo_b", "game_liblist_bo_b" }));
        // A row's chat type is the header's type with the game's index added, here "%4" as in a
        // library's examine command.
        EXPECT_EQ(log[1].type, "game_liblist_bo_b_%4");
        EXPECT_EQ(session.mainLog(), log);
        // With the overlay closed the rows are not stored as a list, so there is nothing to
        // examine by command.
        EXPECT_TRUE(commands().empty());
    }

    // Names come from the server and may hold control characters. Each is shown as the symbol at
    // U+2400 plus its code, so a line feed, 0x0A, becomes U+240A and a bell, 0x07, becomes U+2407.
    TEST_F(GameListHandlersTest, NamesInTheConsolesRowsStayOnOneLine)
    {
        session.screens.gameListOverlay = false;
        feed(dg("72 history {nl\nname}") + row("4", "{nl\nname}", "{a\n\x07z}"));
        const auto log = session.mainLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].text, "history nl\u240Aname");
        // The row names the owner's opponent.
        EXPECT_EQ(log[1].text.find('\n'), std::string::npos) << log[1].text;
        EXPECT_NE(log[1].text.find(" a\u240A\u2407z "), std::string::npos) << log[1].text;
    }

    // Without a header there is no owner and no kind of list to build a command or chat type from,
    // so the row reaches neither the list nor the log.
    TEST_F(GameListHandlersTest, RowsBeforeAnyHeaderAreDropped)
    {
        feed(row("1", "a", "b"));
        EXPECT_TRUE(commands().empty());
        EXPECT_TRUE(session.mainLog().empty());
    }

} // namespace
} // namespace corvane::testing
