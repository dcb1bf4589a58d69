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
        EXPECT_EQ(game.relationToGame(), "-3");
        EXPECT_EQ(game.clockRunning(), "0");
        EXPECT_EQ(game.flipType(), " ");
        EXPECT_EQ(game.wild(), 30);
        EXPECT_EQ(game.lastFrom(), kNoSquare);
        EXPECT_EQ(game.board(), chess::standardStartPosition());
        EXPECT_EQ(game.board()[0], blackRook);
        EXPECT_EQ(game.board()[60], whiteKing);
        EXPECT_EQ(game.scrollBoard(), Board {});
        EXPECT_EQ(game.holdings(), Holdings {});
        EXPECT_FALSE(game.moveNumber().has_value());
        EXPECT_FALSE(game.engineLastMove().has_value());
    }

    TEST(GameState, MoveDatagramsSetLastSquaresAndKeepPromotions)
    {
        struct Row {
            const char* move;
            int32_t lastFrom;
            int32_t lastTo;
            std::vector<std::string> moveList;
        };
        const Row rows[] {
            { "e2e4", 52, 36, { "e2e4" } },
            { "N@f3", kNoSquare, 45, { "N@f3" } },
            { "e7e8=N", 12, 4, { "e7e8=N" } },
            { "g7g8=Qx", 14, 6, { "g7g8=Q" } },
            { "e7e8n", 12, 4, { "e7e8" } },
            { "e2", kNoSquare, kNoSquare, {} },
            { "", kNoSquare, kNoSquare, {} },
        };
        for (const Row& row : rows) {
            GameState game;
            game.setLastFromTo(row.move);
            EXPECT_EQ(game.lastFrom(), row.lastFrom) << row.move;
            EXPECT_EQ(game.lastTo(), row.lastTo) << row.move;
            EXPECT_EQ(game.moveList(), row.moveList) << row.move;
            EXPECT_EQ(game.moveTop(), static_cast<int32_t>(row.moveList.size())) << row.move;
        }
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

    TEST(GameState, SquaresAndDropsFromMoveText)
    {
        GameState game;
        EXPECT_EQ(game.getSquareFromMove("e2"), 52);
        EXPECT_EQ(game.getSquareFromMove("a8"), 0);
        EXPECT_EQ(game.getSquareFromMove("h1"), 63);
        EXPECT_EQ(game.getSquareFromMove("z9"), 0);
        EXPECT_EQ(game.getSquareFromMove(""), 0);
        EXPECT_EQ(game.getSquareFromMove("N@"), -whiteKnight);
        EXPECT_EQ(game.getSquareFromMove("K@"), 0);
        game.addToMoveList("e2e4");
        EXPECT_EQ(game.getSquareFromMove("Q@"), -blackQueen);
        EXPECT_EQ(GameState::getColumn("h"), 7);
        EXPECT_EQ(GameState::getColumn("hh"), 0);
        EXPECT_EQ(GameState::getRow("1"), 7);
        EXPECT_EQ(GameState::getRow("9"), 0);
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

        game.setFlipType("1");
        game.loadScrollBoard();
        EXPECT_EQ(game.scrollBoard()[63 - at("g8")], whiteKnight);
    }

    TEST(GameState, ClockStartsAndStops)
    {
        GameState game;
        const double before = monotonicClockSeconds();
        game.runningClockUpdate("W", "59000", "1");
        EXPECT_TRUE(game.whiteClockRunning());
        EXPECT_FALSE(game.blackClockRunning());
        EXPECT_EQ(game.runningClockMs(), 59000.0f);
        EXPECT_EQ(game.clockRunning(), "1");
        EXPECT_GE(game.clockStartSeconds(), before);
        EXPECT_LE(game.clockStartSeconds(), monotonicClockSeconds());

        game.runningClockUpdate("B", "1000", "0");
        EXPECT_TRUE(game.whiteClockRunning());
        EXPECT_EQ(game.clockRunning(), "1");

        game.runningClockUpdate("W", "1000", "0");
        EXPECT_FALSE(game.whiteClockRunning());
        EXPECT_FALSE(game.blackClockRunning());
        EXPECT_EQ(game.clockRunning(), "0");

        game.runningClockUpdate("x", "1500.5", "1");
        EXPECT_TRUE(game.blackClockRunning());
        EXPECT_EQ(game.runningClockMs(), 1500.5f);

        game.runningClockUpdate("W", "", "0");
        EXPECT_TRUE(game.blackClockRunning());
        game.runningClockUpdate("B", "", "0");
        game.setClockRunning("1");
        game.runningClockUpdate("B", "", "0");
        EXPECT_EQ(game.clockRunning(), "0");
    }

    TEST(GameState, SpokenLastMove)
    {
        struct Row {
            const char* move;
            std::string spoken;
        };
        const Row rows[] {
            { "1.e4", "1.e4" },
            { "1.Nf3", "1. Knight f3" },
            { "O-O", "King side castle" },
            { "o-o-o", "Queen side castle" },
            { "Bxe5+", "Bishop takes e5 check" },
            { "Qa4", "Queen A File 4" },
            { "Qxf3", "Queen takes f3" },
            { "exd8=Q", "e takes d8= Queen" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(GameState::getAccessibleLastMove(row.move), row.spoken) << row.move;
    }

    TEST(GameState, GameStartSetsTheStartFields)
    {
        struct Row {
            const char* name;
            const char* wild;
            const char* ratingType;
            const char* played;
            const char* rated;
            int32_t datagram;
            const char* ratingTypeAfter;
            int32_t wildAfter;
            const char* ratedAfter;
            bool examining;
        };
        const Row rows[] {
            { "crazyhouse", "23", "Wild", "1", "1", 15, "zhouse", 23, "r", false },
            { "loser's", "17", "Loser's", "1", "0", 15, "Loser's", 17, "u", false },
            { "plain blitz", "0", "Blitz", "1", "x", 15, "Blitz", 0, "u", false },
            { "unknown wild", "99", "Wild", "1", "1", 15, "Wild", 99, "r", false },
            { "leading zero", "023", "Wild", "1", "1", 15, "Wild", 23, "r", false },
            { "examined game", "0", "Blitz", "0", "0", 15, "Blitz", 0, "u", true },
            { "isolated board", "0", "Blitz", "0", "0", 40, "Blitz", 0, "u", true },
            { "observed", "0", "Blitz", "0", "0", 18, "Blitz", 0, "u", false },
            { "non-numeric wild", "w", "Wild", "1", "1", 15, "Wild", 0, "r", false },
        };
        for (const Row& row : rows) {
            GameState game;
            game.setGameResult("1-0");
            game.setLastFromTo("e2e4");
            game.holdings()[3] = 2;
            game.setIamexamining(true);
            game.setGameStartedParms(row.wild, row.ratingType, row.played, row.rated, "1500",
                "1600", "GM", "C", row.datagram);
            EXPECT_EQ(game.ratingType(), row.ratingTypeAfter) << row.name;
            EXPECT_EQ(game.wild(), row.wildAfter) << row.name;
            EXPECT_EQ(game.rated(), row.ratedAfter) << row.name;
            EXPECT_EQ(game.iamexamining(), row.examining) << row.name;
            EXPECT_EQ(game.whiteELO() + game.blackELO() + game.whiteTitle() + game.blackTitle(),
                "15001600GMC")
                << row.name;
            EXPECT_EQ(game.gameResult(), "") << row.name;
            EXPECT_EQ(game.lastFrom(), kNoSquare) << row.name;
            EXPECT_EQ(game.lastTo(), kNoSquare) << row.name;
            EXPECT_EQ(game.holdings(), Holdings {}) << row.name;
            EXPECT_EQ(game.moveList().size(), 1u) << row.name;
        }
    }

    TEST(GameState, EndingAGameStopsExamining)
    {
        GameState game;
        game.setIamexamining(true);
        game.gameEnded();
        EXPECT_FALSE(game.iamexamining());
    }

} // namespace
} // namespace corvane::session
