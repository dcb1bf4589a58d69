// The parser fed directly: the dispatch table, and handler rules that the scripted sessions do
// not reach.
#include "protocol/support/session_harness.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::testing {
namespace {

    // The control character that opens or closes a datagram when a round bracket follows, and
    // marks the ends of a quoted field when a brace follows.
    const std::string Y = "\x19";
    std::string dg(const std::string& content)
    {
        return Y + "(" + content + Y + ")";
    }

    // The fields before the game number: the ranks from 8 down, White to move, no en passant file,
    // all four castling rights and no moves since a capture.
    const std::string kStart = "<12> rnbqkbnr pppppppp -------- -------- -------- -------- "
                               "PPPPPPPP RNBQKBNR W -1 1 1 1 1 0 ";

    // The relation is seen from the user's side: 1 when the user is to move, -1 when the opponent
    // is. The rest describes a 5-minute game with 300 seconds on each clock.
    std::string style12(const std::string& game, const std::string& relation)
    {
        return kStart + game + " tester opponent " + relation
            + " 5 0 39 39 300 300 1 none (0:00) none 0 0 0\n";
    }

    // Holds a whole session whose outgoing lines land in a recording socket. A test feeds server
    // bytes and then looks at the log, the games, the screen events or the lines sent.
    class ParserTest : public ::testing::Test {
    protected:
        ParserTest()
            : session(std::filesystem::temp_directory_path())
        {
            // The socket must be in place before anything is fed, since a handler may send, as
            // happens when the user's own game ends.
            session.sender.socket = &socket;
            session.sessionState.setWhoAmI("tester");
        }
        void feed(const std::string& bytes) { session.parser.feed(bytes); }

        // The user plays game 7 with its clock running, then starts observing game 9, whose
        // record has no number until its first board line.
        void playSevenThenObserveNine()
        {
            feed(dg("15 7 tester opponent 0 Blitz 1 5 0 5 0 1 1 1500 1600 1 {} {} 0"));
            feed(style12("7", "1"));
            feed(dg("56 7 W 300000 1"));
            // Game 7 must count as played before game 9 is opened. A failed assertion here leaves
            // this helper alone, and the calling test goes on.
            ASSERT_TRUE(session.parser.games().checkIfPlaying());
            feed(dg("18 9 a b 0 Blitz 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        }

        Session session;
        RecordingSocket socket;
    };

    TEST_F(ParserTest, EachDatagramNumberHasExactlyTheHandlersOfTheTable)
    {
        const std::set<int> handled = { 0, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 28, 31, 32, 40,
            42, 43, 50, 51, 56, 63, 64, 65, 69, 72, 73, 77, 82, 83, 86, 99, 103, 104, 152 };
        for (int n = 0; n <= protocol::DatagramDispatcher::kMaxNumber; ++n)
            EXPECT_EQ(session.parser.dispatcher().handles(n), handled.count(n) == 1) << n;
        // A number has at most one handler, so the second add for 5 throws. 256 throws although
        // nothing was added for it before.
        protocol::DatagramDispatcher table;
        table.add(5, [](const protocol::Datagram&) {});
        EXPECT_THROW(table.add(5, [](const protocol::Datagram&) {}), std::logic_error);
        EXPECT_THROW(table.add(256, [](const protocol::Datagram&) {}), std::logic_error);
    }

    TEST_F(ParserTest, MalformedDatagramIsShownRawAndTheStreamGoesOn)
    {
        // The brace before never opens a field that has no end. The datagram is logged with its
        // framing intact, and the text fed in the same call still becomes an entry of its own.
        feed(dg("31 friend {} {never 1") + "after\n");
        const auto log = session.mainLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], (LogEntry { dg("31 friend {} {never 1"), "server_text" }));
        EXPECT_EQ(log[1], (LogEntry { "after\n", "server_text" }));
    }

    TEST_F(ParserTest, ResetAtConnectForgetsTheOldConnectionsHalfDatagram)
    {
        // No closing mark arrives, so the parser is still inside the datagram. Without the reset
        // the fresh line would be taken as more of its text.
        feed(Y + "(31 friend {} ^Y{half");
        session.parser.reset();
        feed("fresh line\n");
        EXPECT_EQ(session.mainLog(), (std::vector<LogEntry> { { "fresh line\n", "server_text" } }));
    }

    TEST_F(ParserTest, ClockOfAPlayedGameAppliesBeforeItsFirstBoardLine)
    {
        playSevenThenObserveNine();
        // Game 9 is known from datagram 18 alone, so the clock has to reach a record that has not
        // yet taken a number from a board line.
        feed(dg("56 9 B 120000 1"));
        auto observed = session.parser.games().registeredGame("9");
        ASSERT_TRUE(observed);
        EXPECT_TRUE(observed->blackClockRunning());
        EXPECT_TRUE(observed->clockRunning());
    }

    TEST_F(ParserTest, GameObservedDuringTheUsersGameGetsItsBoardLines)
    {
        playSevenThenObserveNine();
        // While the user plays, a record that already has a number refuses the lines of other
        // games. The record of game 9 has none yet, so it takes this line and its number with it.
        const std::string line = "<12> rnbqkbnr pppppppp -------- -------- ----P--- -------- "
                                 "PPPP-PPP RNBQKBNR B 4 1 1 1 1 0 9 a b 0 5 0 39 39 300 300 1 "
                                 "P/e2-e4 (0:00) e4 0 0 0\n";
        feed(line);
        const auto nine = session.parser.games().registeredGame("9");
        ASSERT_TRUE(nine);
        EXPECT_EQ(nine->gameNumber(), "9");
        EXPECT_EQ(nine->whiteName(), "a");
        EXPECT_EQ(nine->relation(), session::Relation::Observing);
        // The user's own game keeps its record.
        const auto seven = session.parser.games().registeredGame("7");
        EXPECT_EQ(seven->gameNumber(), "7");
        EXPECT_EQ(seven->whiteName(), "tester");
    }

    TEST_F(ParserTest, ChatDatagramsWithoutTheirFieldsAddNoRow)
    {
        // Fields are missing, a name is empty, or a number such as 99999999999 does not fit 32
        // bits. The well-formed tell sent afterwards must be the single row, which shows that
        // these added nothing and that the parser still works.
        const char* const malformed[] = {
            "31",
            "31 {} {} hi 1",
            "28 99999999999",
            "28 250 {} {} hi",
            "26 7",
            "32 {} {} 0 hi",
            "64",
            "65 {}",
            "77 7",
            "82 46",
            "83 {} {} hi",
            "152 x -1",
        };
        for (const char* content : malformed)
            feed(dg(content));
        feed(dg("31 friend {} {hi there} 1"));
        const auto log = session.mainLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, "tell");
        EXPECT_NE(log[0].text.find("friend tells you: hi there"), std::string::npos);
    }

    TEST_F(ParserTest, PgnIsAskedForOnceJudgedByTheEndedGamesOwnRecord)
    {
        feed(dg("15 7 tester opponent 0 Blitz 1 5 0 5 0 1 1 1500 1600 1 {} {} 0"));
        feed(style12("7", "1"));
        // The user starts observing game 9, which ends first: not the user's game.
        feed(dg("18 9 a b 0 Blitz 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        feed(dg("16 9 1 0 {a resigns} 1-0"));
        EXPECT_TRUE(socket.lines.empty());
        // Datagram 16 comes twice for game 7, with 17 in between, yet one request is expected: a
        // repeated end must not ask again.
        feed(dg("16 7 1 0 {opponent resigns} 1-0"));
        feed(dg("17 7"));
        feed(dg("16 7 1 0 {opponent resigns} 1-0"));
        EXPECT_EQ(socket.lines, (std::vector<std::string> { "logpgn tester -1" }));
    }

    TEST_F(ParserTest, HoldingsLineUpdatesTheGameItNames)
    {
        feed(dg("15 7 tester opponent 23 Wild 1 5 0 5 0 1 1 1500 1600 1 {} {} 0"));
        feed(style12("7", "1"));
        feed(dg("18 9 a b 23 Wild 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        // White's PPN puts 2 in slot 0, the pawns. Game 7 stays at 0, so the line goes by the
        // number in it and not by the game the user plays.
        feed("<b1> game 9 white [PPN] black [QR]\n");
        auto nine = session.parser.games().registeredGame("9");
        auto seven = session.parser.games().registeredGame("7");
        EXPECT_EQ(nine->holdings()[0], 2);
        EXPECT_EQ(nine->holdings()[9], 1);
        EXPECT_EQ(seven->holdings()[0], 0);
    }

    TEST_F(ParserTest, TheBoardHearsWhenTheUserIsToMove)
    {
        feed(dg("15 7 tester opponent 0 Blitz 1 5 0 5 0 1 1 1500 1600 1 {} {} 0"));
        // Drops whatever the start of the game reported, so that the list holds just what the
        // board lines cause.
        session.screens.events.clear();
        feed(style12("7", "-1"));
        EXPECT_TRUE(session.screens.events.empty());
        // The same line twice gives two events: the notice follows each such line, not a change of
        // turn.
        feed(style12("7", "1"));
        feed(style12("7", "1"));
        EXPECT_EQ(
            session.screens.events, (std::vector<std::string> { "userToMove 7", "userToMove 7" }));
        EXPECT_TRUE(socket.lines.empty()) << "the premove is the board's to send";
    }

    TEST_F(ParserTest, PlainLineRules)
    {
        session.sessionState.setFullyLoggedOn(true);
        feed("(told 3 players)\n");
        feed("Statistics for friend(C) on DAZ\n");
        feed("  rating 1500\n");
        feed(dg("152 done -1 end"));
        feed("E1 The feature you're attempting to use requires Full Membership.\n");
        feed("tester is not running a timestamp client.\n");
        feed("As you just logged in we don't have enough lag data to know if this pool\n");
        const auto log = session.mainLog();
        // Seven inputs leave five rows, as the timestamp and lag lines are hidden. The finger type
        // starts with the Statistics line, covers the rating line below it and is over when the
        // datagram's text is logged. Taking -1 out of that text leaves two blanks.
        ASSERT_EQ(log.size(), 5u);
        EXPECT_EQ(log[0].type, "server_text");
        EXPECT_EQ(log[1].type, "server_text_finger_friend(C)");
        EXPECT_EQ(log[2].type, "server_text_finger_friend(C)");
        EXPECT_EQ(log[3], (LogEntry { "done  end\n", "server_text" }));
        EXPECT_EQ(log[4].text.rfind("That's a member's command.", 0), 0u);
        EXPECT_EQ(session.gameLog().size(), 5u);
    }

    TEST_F(ParserTest, BotLinksReplyOfThePendingBotIsUsedAndNotShown)
    {
        // A reply counts when it comes from the bot being waited for. The same text from OtherBot
        // sets no link; from TomatoBot the word after games becomes the games link, and the bot's
        // name is stored.
        session.tournInfo.pendingTomatoBot = "TomatoBot";
        session.tournInfo.tomatoChannel = "46";
        const std::string reply
            = "TomatoBot info http://i stand http://s grid http://g games http://m";
        feed(dg("83 OtherBot {TD} " + Y + "{" + reply + Y + "}"));
        EXPECT_EQ(session.tournInfo.infoLink, "");
        feed(dg("83 TomatoBot {TD} " + Y + "{" + reply + Y + "}"));
        EXPECT_EQ(session.tournInfo.gamesLink, "http://m");
        EXPECT_EQ(session.tournInfo.tomatoBot, "TomatoBot");
        const auto log = session.mainLog();
        ASSERT_EQ(log.size(), 2u);
        // In place of the reply a hint is logged, and its type is the tournament channel, 46.
        EXPECT_EQ(log[1], (LogEntry { "Right-click \"observe #\" in quotes to watch", "46" }));
    }

} // namespace
} // namespace corvane::testing
