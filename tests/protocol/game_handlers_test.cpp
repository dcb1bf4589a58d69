// Game datagrams fed straight to the parser, for what the scripted sessions do not reach.
#include "protocol/support/session_harness.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

    const std::string Y = "\x19";
    // Wraps content as the server frames a datagram, so that one feed delivers it complete.
    std::string dg(const std::string& content)
    {
        return Y + "(" + content + Y + ")";
    }

    // Feeds one start datagram per row and reads the registered game back, to show how the wild
    // number, rating type, rated flag and played flag are turned into the game's fields.
    TEST(GameHandlers, GameStartDatagramsFillTheStartFields)
    {
        using chess::Variant;
        struct Row {
            const char* name;
            const char* wild;
            const char* ratingType;
            const char* played;
            const char* rated;
            int datagram;
            const char* ratingTypeAfter;
            session::ServerVariant variant;
            bool ratedAfter;
            bool examining;
        };
        // Wild 23 also renames the rating type to zhouse, but "023" gives the same variant and
        // leaves the name alone. An unknown number has no variant, while a non-numeric one counts
        // as plain chess. Among these rows a rated field of "x" means unrated. Played "0" makes
        // the user an examiner under datagrams 15 and 40, but not under 18.
        const Row rows[] {
            { "crazyhouse", "23", "Wild", "1", "1", 15, "zhouse", { Variant::Crazyhouse, false },
                true, false },
            { "loser's", "17", "Loser's", "1", "0", 15, "Loser's", { Variant::Losers, true }, false,
                false },
            { "plain blitz", "0", "Blitz", "1", "x", 15, "Blitz", { Variant::Chess, true }, false,
                false },
            { "unknown wild", "99", "Wild", "1", "1", 15, "Wild", { std::nullopt, false }, true,
                false },
            { "leading zero", "023", "Wild", "1", "1", 15, "Wild", { Variant::Crazyhouse, false },
                true, false },
            { "examined game", "0", "Blitz", "0", "0", 15, "Blitz", { Variant::Chess, true }, false,
                true },
            { "isolated board", "0", "Blitz", "0", "0", 40, "Blitz", { Variant::Chess, true },
                false, true },
            { "observed", "0", "Blitz", "0", "0", 18, "Blitz", { Variant::Chess, true }, false,
                false },
            { "non-numeric wild", "w", "Wild", "1", "1", 15, "Wild", { Variant::Chess, true }, true,
                false },
        };
        for (const Row& row : rows) {
            // A new session per row, since each row registers its game under the same number 7.
            Session session(std::filesystem::temp_directory_path());
            // The first row sends "15 7 a b 23 Wild 1 5 0 5 0 1 1 1500 1600 1 GM C 0".
            session.parser.feed(
                dg(std::to_string(row.datagram) + " 7 a b " + row.wild + " " + row.ratingType + " "
                    + row.rated + " 5 0 5 0 " + row.played + " 1 1500 1600 1 GM C 0"));
            const auto game = session.parser.games().registeredGame("7");
            ASSERT_TRUE(game) << row.name;
            EXPECT_EQ(game->ratingType(), row.ratingTypeAfter) << row.name;
            EXPECT_EQ(game->variant(), row.variant) << row.name;
            EXPECT_EQ(game->rated(), row.ratedAfter) << row.name;
            EXPECT_EQ(game->userExamines(), row.examining) << row.name;
            // Joining the four texts checks them in one go; a rating or title given to the wrong
            // side changes the order.
            EXPECT_EQ(game->whiteELO() + game->blackELO() + game->whiteTitle() + game->blackTitle(),
                "15001600GMC")
                << row.name;
        }
    }

    // Feeds one move into an observed game and checks the last move, the move list and its top
    // together, since the three have to change in step.
    TEST(GameHandlers, MoveDatagramsSetTheLastMoveAndKeepIt)
    {
        struct Row {
            const char* move;
            int32_t lastFrom;
            int32_t lastTo;
            std::vector<std::string> moveList;
        };
        // Squares count from a8 = 0 along the ranks, so e2 is 6 * 8 + 4 = 52 and e4 is 36. A drop
        // has no square of origin. Text after a promotion piece is ignored, and a promotion letter
        // without "=" is not taken as one: "e7e8n" is kept as "e7e8". The two-character "e2" is
        // too short to be a move and changes nothing.
        const Row rows[] {
            { "e2e4", 52, 36, { "e2e4" } },
            { "N@f3", chess::kNoSquare, 45, { "N@f3" } },
            { "P@e4", chess::kNoSquare, 36, { "P@e4" } },
            { "e7e8=N", 12, 4, { "e7e8=N" } },
            { "g7g8=Qx", 14, 6, { "g7g8=Q" } },
            { "e7e8n", 12, 4, { "e7e8" } },
            { "e2", chess::kNoSquare, chess::kNoSquare, {} },
        };
        for (const Row& row : rows) {
            Session session(std::filesystem::temp_directory_path());
            session.parser.feed(dg("18 7 a b 0 Blitz 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
            session.parser.feed(dg(std::string("24 7 ") + row.move));
            const auto game = session.parser.games().registeredGame("7");
            ASSERT_TRUE(game) << row.move;
            // A drop and a missing last move both give kNoSquare here; the target square checked
            // next tells them apart.
            EXPECT_EQ(game->lastMove() ? game->lastMove()->from : chess::kNoSquare, row.lastFrom)
                << row.move;
            EXPECT_EQ(game->lastMove() ? game->lastMove()->to : chess::kNoSquare, row.lastTo)
                << row.move;
            std::vector<std::string> moves;
            for (const rules::Move& move : game->moveList())
                moves.push_back(rules::coordinateText(move));
            EXPECT_EQ(moves, row.moveList) << row.move;
            EXPECT_EQ(game->moveTop(), static_cast<int32_t>(row.moveList.size())) << row.move;
        }
    }

    // Follows one game through several clock datagrams, whose last fields are the side, the time
    // in milliseconds and whether the clock runs.
    TEST(GameHandlers, ClockDatagramsNameTheirSide)
    {
        Session session(std::filesystem::temp_directory_path());
        session.parser.feed(dg("18 7 a b 0 Blitz 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        const auto game = session.parser.games().registeredGame("7");
        ASSERT_TRUE(game);
        session.parser.feed(dg("56 7 B 1500.5 1"));
        EXPECT_TRUE(game->blackClockRunning());
        // 1500.5 has an exact float value, so comparing for equality is sound.
        EXPECT_EQ(game->runningClockMs(), 1500.5f);
        // A side that is neither W nor B names no clock.
        session.parser.feed(dg("56 7 x 1000 1"));
        // Had "x" been read as White, Black's clock would no longer be the running one; had it
        // been read as Black, the time would now be 1000.
        EXPECT_TRUE(game->blackClockRunning());
        EXPECT_EQ(game->runningClockMs(), 1500.5f);
        // A last field of 0 stops the clock, even though the side named is valid.
        session.parser.feed(dg("56 7 B 0 0"));
        EXPECT_FALSE(game->clockRunning());
    }

    // A holdings line tells the boards whether it names the shown game; it never names a new
    // position, so the user's move shown before the server's board line stays.
    TEST(GameHandlers, HoldingsLinesTellWhetherTheyNameTheShownGame)
    {
        Session session(std::filesystem::temp_directory_path());
        session.parser.feed(dg("18 7 a b 23 Wild 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        // Observed: the next registration keeps it.
        session.parser.games().registeredGame("7")->setRelation(session::Relation::Observing);
        session.parser.feed(dg("18 9 c d 23 Wild 1 5 0 5 0 0 1 1500 1600 1 {} {} 0"));
        const auto seven = session.parser.games().registeredGame("7");
        const auto nine = session.parser.games().registeredGame("9");
        ASSERT_TRUE(seven && nine);
        // Must come before the holdings lines, because each line is compared with the game shown
        // when it arrives.
        session.parser.games().setShownGame(seven);
        session.parser.feed("<b1> game 9 white [PPN] black [QR]\n");
        session.parser.feed("<b1> game 7 white [N] black []\n");
        // One entry per line in order of arrival: game 9 is not the shown one, game 7 is.
        EXPECT_EQ(session.screens.holdingsLines, (std::vector<bool> { false, true }));
        // Counts are stored for a game that is not shown as well. Index 0 is White's pawns, two
        // from "[PPN]", and index 1 White's knights.
        EXPECT_EQ(nine->holdings()[0], 2);
        EXPECT_EQ(seven->holdings()[1], 1);
    }

    // No start datagram is fed first, so the refusal must reach the board without one. Game sounds
    // are switched on beforehand because the test also expects exactly one sound.
    TEST(GameHandlers, RefusedMoveIsReportedToTheBoardWithItsSound)
    {
        Session session(std::filesystem::temp_directory_path());
        session.settings.setGameSounds(true);
        session.parser.feed("\x19(42 7 e2e5 1\x19)");
        EXPECT_EQ(session.screens.events, (std::vector<std::string> { "moveRefused" }));
        EXPECT_EQ(session.screens.sounds.size(), 1u);
    }

} // namespace
} // namespace corvane::testing
