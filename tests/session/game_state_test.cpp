#include "session/game_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::session {
namespace {

    using namespace piece;

    int32_t at(std::string_view name)
    {
        return chess::squareFromName(name).value();
    }

    GameState withMoves(std::initializer_list<const char*> moves)
    {
        GameState game;
        for (const char* move : moves)
            game.addToMoveList(move);
        return game;
    }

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
        EXPECT_EQ(game.lastFrom(), kNoSquare);
        EXPECT_EQ(game.board(), chess::standardStartPosition());
        EXPECT_EQ(game.board()[0], blackRook);
        EXPECT_EQ(game.board()[60], whiteKing);
        EXPECT_EQ(game.scrollBoard(), Board {});
        EXPECT_EQ(game.holdings(), Holdings {});
        EXPECT_EQ(game.position().castling, rules::CastlingRights {});
        EXPECT_FALSE(game.engineLastMove().has_value());
    }

    TEST(GameState, NewMovesKeepAViewerWhereItWas)
    {
        GameState live = withMoves({ "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        live.addToMoveList("a7a6");
        EXPECT_EQ(live.moveTop(), 6);
        EXPECT_EQ(live.scrollMoveTop(), 6);

        GameState back = withMoves({ "e2e4", "e7e5", "g1f3", "b8c6", "f1b5" });
        back.setScrollMoveTop(3);
        back.addToMoveList("a7a6");
        EXPECT_EQ(back.moveTop(), 6);
        EXPECT_EQ(back.scrollMoveTop(), 3);
    }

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

    TEST(GameState, PhysicalMovesCastleTakeEnPassantAndPromote)
    {
        struct Row {
            const char* name;
            std::vector<std::pair<const char*, int32_t>> before;
            const char* from;
            const char* to;
            int32_t promotion;
            std::vector<std::pair<const char*, int32_t>> after;
        };
        const Row rows[] {
            { "white short castle", { { "e1", whiteKing }, { "h1", whiteRook } }, "e1", "g1", 0,
                { { "e1", empty }, { "f1", whiteRook }, { "g1", whiteKing }, { "h1", empty } } },
            { "white long castle", { { "e1", whiteKing }, { "a1", whiteRook } }, "e1", "c1", 0,
                { { "a1", empty }, { "c1", whiteKing }, { "d1", whiteRook } } },
            { "black short castle", { { "e8", blackKing }, { "h8", blackRook } }, "e8", "g8", 0,
                { { "h8", empty }, { "f8", blackRook }, { "g8", blackKing } } },
            { "black long castle", { { "e8", blackKing }, { "a8", blackRook } }, "e8", "c8", 0,
                { { "a8", empty }, { "c8", blackKing }, { "d8", blackRook } } },
            { "white en passant", { { "e5", whitePawn }, { "d5", blackPawn } }, "e5", "d6", 0,
                { { "e5", empty }, { "d5", empty }, { "d6", whitePawn } } },
            { "black en passant", { { "d4", blackPawn }, { "e4", whitePawn } }, "d4", "e3", 0,
                { { "d4", empty }, { "e4", empty }, { "e3", blackPawn } } },
            { "capture is no en passant",
                { { "e5", whitePawn }, { "d6", blackKnight }, { "d5", blackPawn } }, "e5", "d6", 0,
                { { "d6", whitePawn }, { "d5", blackPawn } } },
            { "promotion without a piece", { { "b7", whitePawn } }, "b7", "b8", 0,
                { { "b8", whiteQueen } } },
            { "promotion to a knight", { { "b7", whitePawn } }, "b7", "b8", whiteKnight,
                { { "b8", whiteKnight } } },
            { "black promotion to a rook", { { "b2", blackPawn } }, "b2", "b1", whiteRook,
                { { "b1", blackRook } } },
            { "promotion piece out of range", { { "b7", whitePawn } }, "b7", "b8", 9,
                { { "b8", whiteQueen } } },
        };
        for (const Row& row : rows) {
            Board board {};
            for (const auto& [square, code] : row.before)
                board[at(square)] = code;
            GameState::makeAPhysicalMove(board, at(row.from), at(row.to), row.promotion);
            for (const auto& [square, code] : row.after)
                EXPECT_EQ(board[at(square)], code) << row.name << " " << square;
        }
    }

    TEST(GameState, MovesOffTheBoardAreNotApplied)
    {
        Board board = chess::standardStartPosition();
        GameState::makeAPhysicalMove(board, -2, 45, 0);
        GameState::makeAPhysicalMove(board, 52, 64, 0);
        EXPECT_EQ(board, chess::standardStartPosition());
    }

    TEST(GameState, ScrollBoardReplaysTheFirstMovesWithTheChosenPromotion)
    {
        GameState game = withMoves(
            { "e2e4", "a7a6", "e4e5", "a6a5", "e5e6", "a5a4", "e6f7", "a4a3", "f7g8=N", "N@c6" });
        game.setScrollMoveTop(2);
        game.loadScrollBoard();
        Board expected = chess::standardStartPosition();
        expected[at("e2")] = empty;
        expected[at("e4")] = whitePawn;
        expected[at("a7")] = empty;
        expected[at("a6")] = blackPawn;
        EXPECT_EQ(game.scrollBoard(), expected);

        // The live end: the knight really chosen stands on g8, and the drop is skipped.
        game.setScrollMoveTop(game.moveTop());
        game.loadScrollBoard();
        EXPECT_EQ(game.scrollBoard()[at("g8")], whiteKnight);
        EXPECT_EQ(game.scrollBoard()[at("f7")], empty);
        EXPECT_EQ(game.scrollBoard()[at("c6")], empty);

        // The orientation is the boards' business: the scroll board stays the right way up.
        game.setShownFlipped(true);
        game.loadScrollBoard();
        EXPECT_EQ(game.scrollBoard()[at("g8")], whiteKnight);
    }

    TEST(GameState, ClockStartsAndStops)
    {
        GameState game;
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

        game.runningClockUpdate(false, 1500.5, true);
        EXPECT_TRUE(game.blackClockRunning());
        EXPECT_EQ(game.runningClockMs(), 1500.5f);

        game.runningClockUpdate(true, 0, false);
        EXPECT_TRUE(game.blackClockRunning());
        game.runningClockUpdate(false, 0, false);
        game.setClockRunning(true);
        game.runningClockUpdate(false, 0, false);
        EXPECT_FALSE(game.clockRunning());
    }

    TEST(GameState, ClockTextsBeforeAndAfterTheServerTellsThem)
    {
        GameState game;
        EXPECT_EQ(game.whiteClock(), " ");
        game.setClockSeconds(119, -5);
        EXPECT_EQ(game.whiteClock(), "1:59");
        EXPECT_EQ(game.blackClock(), "-0:05");
    }

    TEST(GameState, GameStartSetsTheStartFields)
    {
        GameState game;
        game.setGameResult("1-0");
        game.setLastMoveSquares(at("e2"), at("e4"));
        game.addToMoveList("e2e4");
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
        EXPECT_EQ(game.whiteELO() + game.blackELO() + game.whiteTitle() + game.blackTitle(),
            "15001600GMC");
        EXPECT_EQ(game.gameResult(), "");
        EXPECT_EQ(game.lastFrom(), kNoSquare);
        EXPECT_EQ(game.lastTo(), kNoSquare);
        EXPECT_EQ(game.holdings(), Holdings {});
        EXPECT_EQ(game.moveList().size(), 1u);

        // A wild the rules core does not know leaves the position's variant plain chess.
        {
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
