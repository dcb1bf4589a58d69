/*
 * Exercises the record of one game: its start values, its move list with the scroll position in
 * it, the board replayed up to that position, the clocks, and what a game start or end resets.
 * Moves are written as short texts, turned into rules moves and added to the record. The scroll
 * board is then rebuilt by an explicit loadScrollBoard call, which the tests repeat after they
 * change the scroll position, the variant or the orientation. Expected boards are written out by
 * square name, so they do not depend on the replay being tested.
 */
#include "session/game_state.h"

#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::session {
namespace {

    using namespace piece;

    // Turns a square name into the index used by the boards. Counting runs from a8 along each
    // rank, so a8 is 0 and e1 is 7 * 8 + 4 = 60, where the start position has the white king.
    int32_t at(std::string_view name)
    {
        return chess::squareFromName(name).value();
    }

    // A move as the protocol reads a move datagram's text: squares, "=N" and "N@f3".
    rules::Move serverMove(std::string_view text)
    {
        // A drop is as long as a plain move, four characters, so only the '@' in second place
        // tells them apart. In "N@c6" the piece is at index 0 and the square starts at index 2.
        if (text.size() == 4 && text[1] == '@') {
            rules::Move drop;
            drop.to = static_cast<int8_t>(at(text.substr(2)));
            drop.dropped = static_cast<int8_t>(rules::pieceOfLetter(text[0]));
            return drop;
        }
        // Only a six-character text names a promotion: in "g7h8=N" the letter sits at index 5.
        // Shorter texts pass 0, meaning no piece was named. The letter is a capital for either
        // side, so "b2a1=R" is expected to give a black rook.
        const int32_t promotion = text.size() == 6 ? rules::pieceOfLetter(text[5]) : 0;
        return rules::boardMove(at(text.substr(0, 2)), at(text.substr(2, 2)), promotion);
    }

    // Adds the moves one by one as if they had just arrived, which leaves the scroll position at
    // the live end. The variant is untouched, so a test that needs another one sets it afterwards.
    GameState withMoves(const std::vector<const char*>& moves)
    {
        GameState game;
        for (const char* move : moves)
            game.addToMoveList(serverMove(move));
        return game;
    }

    // Pins the placeholders of an unused record. Most unknown texts are a single space rather than
    // empty, while values that may be missing are empty optionals. The main board already has the
    // start position, but the scroll board stays blank until it is loaded.
    TEST(GameState, NewRecordHoldsTheStartPositionAndNoGame)
    {
        const GameState game;
        EXPECT_EQ(game.whiteName(), "no game");
        EXPECT_EQ(game.blackName(), " ");
        EXPECT_EQ(game.gameNumber(), " ");
        EXPECT_EQ(game.whiteClock(), " ");
        EXPECT_EQ(game.blackClock(), " ");
        EXPECT_EQ(game.relation(), Relation::IsolatedPosition);
        EXPECT_FALSE(game.clockRunning());
        EXPECT_FALSE(game.shownFlipped());
        EXPECT_FALSE(game.hasBoardLine());
        EXPECT_EQ(game.variant(), ServerVariant {});
        EXPECT_EQ(game.lastMoveText(), " ");
        EXPECT_FALSE(game.lastMove().has_value());
        EXPECT_FALSE(game.initialMinutes().has_value());
        EXPECT_FALSE(game.rated().has_value());
        EXPECT_EQ(game.board(), chess::standardStartPosition());
        EXPECT_EQ(game.board()[0], blackRook);
        EXPECT_EQ(game.board()[60], whiteKing);
        EXPECT_EQ(game.scrollBoard(), Board {});
        EXPECT_EQ(game.holdings(), Holdings {});
        EXPECT_EQ(game.position().castling, rules::CastlingRights {});
    }

    // A viewer at the live end moves on with each new move, from 5 to 6 here, while one who has
    // scrolled back to 3 stays at 3 as the list grows.
    TEST(GameState, NewMovesKeepAViewerWhereItWas)
    {
        GameState live = withMoves({ "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        live.addToMoveList(serverMove("a7a6"));
        EXPECT_EQ(live.moveTop(), 6);
        EXPECT_EQ(live.scrollMoveTop(), 6);

        GameState back = withMoves({ "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        back.setScrollMoveTop(3);
        back.addToMoveList(serverMove("a7a6"));
        EXPECT_EQ(back.moveTop(), 6);
        EXPECT_EQ(back.scrollMoveTop(), 3);
    }

    // After a valid take-back the scroll position is the smaller of its old value and the new move
    // count. Taking 2 of 5 moves leaves 3, so positions 5 and 4 come down to 3, while 2 stays. A
    // count of zero, below zero or above the moves held changes nothing; asking for 6 of 5 does
    // not empty the list.
    TEST(GameState, TakeBackPullsTheScrollBackAlong)
    {
        struct Row {
            const char* name;
            int32_t scrollMoveTop;
            int32_t count;
            int32_t moveTop;
            int32_t scrollAfter;
        };
        const Row rows[] {
            { "at the live end", 5, 2, 3, 3 },
            { "one move back", 4, 2, 3, 3 },
            { "far back", 2, 2, 3, 2 },
            { "all moves", 5, 5, 0, 0 },
            { "zero", 5, 0, 5, 5 },
            { "negative", 5, -1, 5, 5 },
            { "more than held", 5, 6, 5, 5 },
        };
        for (const Row& row : rows) {
            GameState game = withMoves({ "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
            game.setScrollMoveTop(row.scrollMoveTop);
            game.takeBackMoves(row.count);
            EXPECT_EQ(game.moveTop(), row.moveTop) << row.name;
            EXPECT_EQ(game.moveList().size(), static_cast<std::size_t>(row.moveTop)) << row.name;
            EXPECT_EQ(game.scrollMoveTop(), row.scrollAfter) << row.name;
        }
    }

    // The scroll board replays the moves through the rules core from the standard start of the
    // game's variant: the castling rook, the pawn taken en passant and the promoted piece follow
    // the moves, on every edge of the board, and a capture does what it does in that variant.
    TEST(GameState, ScrollBoardCastlesTakesEnPassantAndPromotes)
    {
        // Only the squares that matter to a row are listed in its result, and the variant defaults
        // to chess, so a row names one only where it differs.
        struct Row {
            const char* name;
            std::vector<const char*> moves;
            std::vector<std::pair<const char*, int32_t>> after;
            chess::Variant variant = chess::Variant::Chess;
        };
        // Eight half-moves bring the white h-pawn over g5 and h6 to g7 and leave White to move.
        // The last step, added per row, captures the rook on h8 and promotes in the corner.
        const std::vector<const char*> toH8
            = { "h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6g7", "a7a6" };
        // The mirror case for Black: nine half-moves bring the a-pawn over b4 and a3 to b2 with
        // Black to move, ready to capture the rook on a1.
        const std::vector<const char*> toA1
            = { "h2h3", "a7a5", "b2b4", "a5b4", "a2a3", "b4a3", "c1b2", "a3b2", "h3h4" };
        // Takes the list by value, so the shared opening moves stay unchanged and can be used
        // again with another last move.
        const auto then = [](std::vector<const char*> moves, const char* last) {
            moves.push_back(last);
            return moves;
        };
        // The squares are picked to catch half-done moves. After e5d6 en passant, d5 must be empty
        // although no piece landed there. After the drop on c6, the knight on b8 must still stand,
        // since a drop adds a man instead of moving one. The atomic row and the chess row after it
        // play the same three moves and differ only in the variant.
        const Row rows[] {
            { "white short castle", { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1" },
                { { "e1", empty }, { "f1", whiteRook }, { "g1", whiteKing }, { "h1", empty } } },
            { "black long castle",
                { "d2d4", "d7d5", "b1c3", "b8c6", "c1f4", "c8f5", "d1d2", "d8d7", "e2e3", "e8c8" },
                { { "a8", empty }, { "c8", blackKing }, { "d8", blackRook }, { "e8", empty } } },
            { "white en passant", { "e2e4", "a7a6", "e4e5", "d7d5", "e5d6" },
                { { "e5", empty }, { "d5", empty }, { "d6", whitePawn } } },
            { "black en passant", { "a2a3", "d7d5", "a3a4", "d5d4", "e2e4", "d4e3" },
                { { "d4", empty }, { "e4", empty }, { "e3", blackPawn } } },
            { "white promotes on h8 without naming a piece", then(toH8, "g7h8"),
                { { "g7", empty }, { "h8", whiteQueen } } },
            { "white promotes on h8 to a knight", then(toH8, "g7h8=N"),
                { { "g7", empty }, { "h8", whiteKnight } } },
            { "black promotes on a1 without naming a piece", then(toA1, "b2a1"),
                { { "b2", empty }, { "a1", blackQueen } } },
            { "black promotes on a1 to a rook", then(toA1, "b2a1=R"),
                { { "b2", empty }, { "a1", blackRook } } },
            // The server decides: a move the core cannot judge is played as it was named.
            { "a move the core refuses", { "e2e4", "e7e5", "e1e3" },
                { { "e1", empty }, { "e3", whiteKing } } },
            { "a drop in a game the core knows as chess", { "e2e4", "N@c6" },
                { { "c6", blackKnight }, { "b8", blackKnight } } },
            { "an atomic capture explodes both men", { "e2e4", "d7d5", "e4d5" },
                { { "d5", empty }, { "e4", empty } }, chess::Variant::Atomic },
            { "the same capture in chess", { "e2e4", "d7d5", "e4d5" }, { { "d5", whitePawn } } },
        };
        for (const Row& row : rows) {
            GameState game = withMoves(row.moves);
            // The moves are already in the list when the variant is set, so the atomic row passes
            // only if the replay uses the variant the record has when the board is loaded.
            game.setVariant({ row.variant, true });
            game.loadScrollBoard();
            for (const auto& [square, code] : row.after)
                EXPECT_EQ(game.scrollBoard()[at(square)], code) << row.name << " " << square;
        }
    }

    // A default move carries no squares. It must neither change the board nor keep the move after
    // it from being played.
    TEST(GameState, MovesWithoutSquaresAreNotReplayed)
    {
        GameState game;
        game.addToMoveList(rules::Move {});
        game.addToMoveList(serverMove("e2e4"));
        game.loadScrollBoard();
        Board expected = chess::standardStartPosition();
        expected[at("e2")] = empty;
        expected[at("e4")] = whitePawn;
        EXPECT_EQ(game.scrollBoard(), expected);
    }

    TEST(GameState, ScrollBoardReplaysTheFirstMovesWithTheChosenPromotion)
    {
        // The final f7g8=N puts a white knight where a black one stood. Since a promotion without
        // a named piece gives a queen, the knight shows that the recorded choice reached the
        // replay.
        GameState game = withMoves(
            { "e2e4", "a7a6", "e4e5", "a6a5", "e5e6", "a5a4", "e6f7", "a4a3", "f7g8=N" });
        // Position 2 of 9 means that the first two moves, e2e4 and a7a6, are played and the rest
        // are left out.
        game.setScrollMoveTop(2);
        game.loadScrollBoard();
        Board expected = chess::standardStartPosition();
        expected[at("e2")] = empty;
        expected[at("e4")] = whitePawn;
        expected[at("a7")] = empty;
        expected[at("a6")] = blackPawn;
        EXPECT_EQ(game.scrollBoard(), expected);

        // The live end: the knight really chosen stands on g8.
        game.setScrollMoveTop(game.moveTop());
        game.loadScrollBoard();
        EXPECT_EQ(game.scrollBoard()[at("g8")], whiteKnight);
        EXPECT_EQ(game.scrollBoard()[at("f7")], empty);

        // The orientation is the boards' business: the scroll board stays the right way up.
        game.setShownFlipped(true);
        game.loadScrollBoard();
        EXPECT_EQ(game.scrollBoard()[at("g8")], whiteKnight);
    }

    // The first argument names the side, true for White, and the last says whether that side's
    // clock runs. A stop counts only when it names the side that is running; one for the other
    // side leaves the running clock alone.
    TEST(GameState, ClockStartsAndStops)
    {
        GameState game;
        // Readings taken before and after the update bracket the stored start time, so the check
        // needs no fixed time or tolerance.
        const double before = monotonicClockSeconds();
        game.runningClockUpdate(true, 59000, true);
        EXPECT_TRUE(game.whiteClockRunning());
        EXPECT_FALSE(game.blackClockRunning());
        EXPECT_EQ(game.runningClockMs(), 59000.0f);
        EXPECT_TRUE(game.clockRunning());
        EXPECT_GE(game.clockStartSeconds(), before);
        EXPECT_LE(game.clockStartSeconds(), monotonicClockSeconds());

        game.runningClockUpdate(false, 1000, false);
        EXPECT_TRUE(game.whiteClockRunning());
        EXPECT_TRUE(game.clockRunning());

        game.runningClockUpdate(true, 1000, false);
        EXPECT_FALSE(game.whiteClockRunning());
        EXPECT_FALSE(game.blackClockRunning());
        EXPECT_FALSE(game.clockRunning());

        // 1500.5 has an exact float value, so comparing for equality holds without a tolerance.
        game.runningClockUpdate(false, 1500.5, true);
        EXPECT_TRUE(game.blackClockRunning());
        EXPECT_EQ(game.runningClockMs(), 1500.5f);

        game.runningClockUpdate(true, 0, false);
        EXPECT_TRUE(game.blackClockRunning());
        game.runningClockUpdate(false, 0, false);
        // Raises the general flag through its own setter after Black's clock has been stopped. A
        // further stop for Black must still clear it, even though no update has started a clock
        // since.
        game.setClockRunning(true);
        game.runningClockUpdate(false, 0, false);
        EXPECT_FALSE(game.clockRunning());
    }

    // 119 seconds is one minute and 59 seconds, shown as "1:59". A negative time keeps its sign in
    // front and pads the seconds, so -5 becomes "-0:05".
    TEST(GameState, ClockTextsBeforeAndAfterTheServerTellsThem)
    {
        GameState game;
        EXPECT_EQ(game.whiteClock(), " ");
        game.setClockSeconds(119, -5);
        EXPECT_EQ(game.whiteClock(), "1:59");
        EXPECT_EQ(game.blackClock(), "-0:05");
    }

    // The record is first filled with leftovers of an earlier game, so that each reset can be
    // seen. A start clears the result, the last move and the holdings and takes over the examining
    // flag, but it leaves the move list alone: the one move added before is still there.
    TEST(GameState, GameStartSetsTheStartFields)
    {
        GameState game;
        game.setGameResult("1-0");
        game.setLastMove(serverMove("e2e4"));
        game.addToMoveList(serverMove("e2e4"));
        game.holdings()[3] = 2;
        game.setUserExamines(true);
        const ServerVariant crazyhouse { chess::Variant::Crazyhouse, false };
        {
            session::GameStart start;
            start.variant = crazyhouse;
            start.ratingType = "zhouse";
            start.rated = true;
            start.examining = false;
            start.whiteRating = "1500";
            start.blackRating = "1600";
            start.whiteTitles = "GM";
            start.blackTitles = "C";
            game.startGame(start);
        }
        EXPECT_EQ(game.ratingType(), "zhouse");
        EXPECT_EQ(game.variant(), crazyhouse);
        EXPECT_EQ(game.position().variant, chess::Variant::Crazyhouse);
        EXPECT_EQ(game.rated(), true);
        EXPECT_FALSE(game.userExamines());
        // Joins the four texts so one comparison checks them all; ratings or titles swapped
        // between the sides would change the order.
        EXPECT_EQ(game.whiteELO() + game.blackELO() + game.whiteTitle() + game.blackTitle(),
            "15001600GMC");
        EXPECT_EQ(game.gameResult(), "");
        EXPECT_FALSE(game.lastMove().has_value());
        EXPECT_EQ(game.holdings(), Holdings {});
        EXPECT_EQ(game.moveList().size(), 1u);

        // A wild the rules core does not know leaves the position's variant plain chess.
        {
            // The record still has Crazyhouse from the first start, so finding Chess afterwards
            // proves that the position's variant is overwritten and not merely left as it was.
            session::GameStart start;
            start.variant = { std::nullopt, true };
            start.examining = true;
            game.startGame(start);
        }
        EXPECT_EQ(game.position().variant, chess::Variant::Chess);
        EXPECT_TRUE(game.userExamines());
    }

    TEST(GameState, EndingAGameStopsExamining)
    {
        GameState game;
        game.setUserExamines(true);
        game.gameEnded();
        EXPECT_FALSE(game.userExamines());
    }

} // namespace
} // namespace corvane::session
