#include "rules/move_generation.h"

#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"
#include "rules/san_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane::rules {
namespace {

    Position fen(const char* text, Variant variant = Variant::Chess)
    {
        const auto position = readFen(text, variant);
        EXPECT_TRUE(position) << text;
        return position.value_or(Position {});
    }

    // Plays coordinate moves, each of which must be legal.
    Position played(Position position, std::initializer_list<const char*> moves,
        const RuleOptions& options = {})
    {
        for (const char* text : moves) {
            const auto move = moveFromCoordinates(position, text, options);
            EXPECT_TRUE(move) << text;
            if (move)
                play(position, *move);
        }
        return position;
    }

    std::vector<std::string> texts(const Position& position, const RuleOptions& options = {})
    {
        std::vector<std::string> out;
        for (const Move& move : legalMoves(position, options))
            out.push_back(coordinateText(position, move));
        return out;
    }

    bool has(const std::vector<std::string>& moves, const std::string& move)
    {
        return std::find(moves.begin(), moves.end(), move) != moves.end();
    }

    TEST(MoveGeneration, TheTestedEnPassantCaptureLeavesTheBoardAsItWas)
    {
        // Trying e5xd6 takes the d5 pawn off a scratch board only: it still guards e4.
        const Position position
            = played(fen("7k/3p4/8/4P3/8/8/4K3/8 w - - 0 1"), { "e2e3", "d7d5" });
        const auto moves = texts(position);
        EXPECT_TRUE(has(moves, "e5d6"));
        EXPECT_FALSE(has(moves, "e3e4"));
        EXPECT_TRUE(has(moves, "e3f4"));
    }

    // An en-passant capture empties two squares: the short way for men off the king's lines
    // must neither lose the capture nor let through one that opens a line to the king.
    TEST(MoveGeneration, EnPassantCapturesAndTheKingsLines)
    {
        struct Row {
            const char* name;
            const char* fen;
            const char* capture;
            bool legal;
        };
        const Row rows[] = {
            { "white pawn off the king's lines", "4k3/8/8/3pP3/8/8/8/7K w - d6 0 1", "e5d6", true },
            { "black pawn off the king's lines", "k7/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4e3", true },
            { "pawn on the king's file", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true },
            { "both pawns leave the king's rank", "8/8/8/K2pP2r/8/8/8/4k3 w - d6 0 1", "e5d6",
                false },
            { "the taken pawn leaves the king's diagonal", "8/8/4b3/3pP3/8/8/K7/7k w - d6 0 1",
                "e5d6", false },
            { "taking the checking pawn", "8/8/8/3pP3/4K3/8/8/7k w - d6 0 1", "e5d6", true },
        };
        for (const Row& row : rows)
            EXPECT_EQ(has(texts(fen(row.fen)), row.capture), row.legal) << row.name;
    }

    TEST(MoveGeneration, PinsAndAttackedSquaresDependOnTheVariant)
    {
        // The e2 knight is pinned by the e8 rook; d2 is covered by the b4 bishop.
        const char* placement = "k3r3/8/8/8/1b6/8/4N3/4K3 w - - 0 1";
        for (const Variant variant : { Variant::Chess, Variant::Chess960, Variant::Crazyhouse,
                 Variant::ThreeChecks, Variant::Losers, Variant::Atomic }) {
            const auto moves = texts(fen(placement, variant));
            EXPECT_FALSE(has(moves, "e2c3")) << chess::variantName(variant);
            EXPECT_FALSE(has(moves, "e1d2")) << chess::variantName(variant);
            EXPECT_TRUE(has(moves, "e1f1")) << chess::variantName(variant);
        }
        EXPECT_TRUE(has(texts(fen(placement, Variant::Giveaway)), "e2c3"));
        EXPECT_TRUE(has(texts(fen(placement, Variant::Atomic), { false, true }), "e2c3"));
    }

    TEST(MoveGeneration, Castling)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            bool kingSide;
            bool queenSide;
        };
        const Row rows[] = {
            { "both free", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true },
            { "in check", Variant::Chess, "4k3/4r3/8/8/8/8/8/R3K2R w KQ - 0 1", false, false },
            { "through f1", Variant::Chess, "4k3/5r2/8/8/8/8/8/R3K2R w KQ - 0 1", false, true },
            { "onto c1", Variant::Chess, "4k3/2r5/8/8/8/8/8/R3K2R w KQ - 0 1", true, false },
            { "b1 attacked is fine", Variant::Chess, "4k3/1r6/8/8/8/8/8/R3K2R w KQ - 0 1", true,
                true },
            { "next to the other king", Variant::Chess, "8/8/8/8/8/8/6k1/R3K2R w KQ - 0 1", false,
                true },
            { "b1 occupied", Variant::Chess, "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", true, false },
            { "no right", Variant::Chess, "4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false },
            { "giveaway ignores attacks", Variant::Giveaway, "4k3/4r3/8/8/8/8/8/R3K2R w KQ - 0 1",
                true, true },
        };
        for (const Row& row : rows) {
            const auto moves = texts(fen(row.fen, row.variant));
            EXPECT_EQ(has(moves, "e1g1"), row.kingSide) << row.name;
            EXPECT_EQ(has(moves, "e1c1"), row.queenSide) << row.name;
        }
    }

    TEST(MoveGeneration, GiveawayCastlesThroughAnAttackedSquare)
    {
        // The engine's reply that once stalled the offline game: after a1xa8 the rook attacks
        // the black king's square, and in giveaway Black castles all the same.
        const Position position
            = played(fen("r3k2r/7n/8/8/8/8/8/R3K2R w KQkq - 0 1", Variant::Giveaway), { "a1a8" });
        EXPECT_TRUE(has(texts(position), "e8g8"));
    }

    TEST(MoveGeneration, Chess960CastleIsData)
    {
        // King b1, rook a1: the plain step b1c1 comes before the castle to c1 (rook to d1).
        Position position = fen("r5k1/8/8/8/8/8/8/RK5R w HA - 0 1", Variant::Chess960);
        const MoveList list = legalMoves(position);
        std::vector<std::string> fromB1;
        for (const Move& move : list) {
            if (move.from == *chess::squareFromName("b1")
                && move.to == *chess::squareFromName("c1"))
                fromB1.push_back(coordinateText(position, move));
        }
        EXPECT_EQ(fromB1, (std::vector<std::string> { "b1c1", "o-o-o" }));
        position = played(position, { "o-o-o" });
        EXPECT_EQ(fenText(position), "r5k1/8/8/8/8/8/8/2KR3R b - - 1 1");
        // The b1 rook shields c1 from the a1 queen: castling would leave the king in check.
        EXPECT_FALSE(
            moveFromCoordinates(fen("k7/8/8/8/8/8/8/qR4K1 w B - 0 1", Variant::Chess960), "o-o-o"));
        EXPECT_TRUE(
            moveFromCoordinates(fen("k7/8/8/8/8/8/8/1R4K1 w B - 0 1", Variant::Chess960), "o-o-o"));
    }

    TEST(MoveGeneration, CompulsoryCaptures)
    {
        EXPECT_EQ(texts(fen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", Variant::Giveaway)),
            (std::vector<std::string> { "e4d5" }));
        // Loser's: the capture that leaves the king attacked goes first.
        const auto losers = texts(fen("4r1k1/8/8/8/8/3p1p2/4B3/4K3 w - - 0 1", Variant::Losers));
        EXPECT_FALSE(has(losers, "e2d3"));
        EXPECT_TRUE(has(losers, "e1f2"));
        // En passant is a capture for the rule.
        const Position enPassant
            = played(fen("4k3/3p4/8/4P3/8/8/8/4K3 w - - 0 1", Variant::Losers), { "e1e2", "d7d5" });
        EXPECT_EQ(texts(enPassant), (std::vector<std::string> { "e5d6" }));
    }

    TEST(MoveGeneration, CrazyhouseDropsAndPromotedPawns)
    {
        Position position = fen("4k3/8/8/8/8/8/8/4K3[Nn] w - - 0 1", Variant::Crazyhouse);
        int knightDrops = 0;
        for (const Move& move : legalMoves(position))
            knightDrops += move.dropped == chess::piece::whiteKnight;
        EXPECT_EQ(knightDrops, 62);
        // A promoted pawn taken goes to the hand as a pawn.
        position = fen("4k3/8/8/8/8/8/4K3/q6Q~[] b - - 0 1", Variant::Crazyhouse);
        position = played(position, { "a1h1" });
        EXPECT_EQ(position.hands.count(false, chess::piece::whitePawn), 1);
        const auto drops = texts(position);
        EXPECT_FALSE(has(drops, "P@a1"));
    }

    TEST(MoveGeneration, PseudoLegalOptionLeavesTheRestToTheServer)
    {
        // A pinned knight may move and a king may castle through check when the server decides.
        const Position position = fen("4r1k1/8/8/8/8/8/4N3/R3K2R w KQ - 0 1");
        const RuleOptions pseudo { true, false };
        EXPECT_TRUE(has(texts(position, pseudo), "e2c3"));
        EXPECT_FALSE(has(texts(position), "e2c3"));
        EXPECT_TRUE(has(texts(position, pseudo), "e1g1"));
        // No compulsory capture either.
        const Position giveaway = fen("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", Variant::Giveaway);
        EXPECT_TRUE(has(texts(giveaway, pseudo), "e4e5"));
    }

    TEST(MoveGeneration, AtomicExplosions)
    {
        // Taking next to the own king would explode it: refused, unless the option allows it.
        const Position selfBlast = fen("4k3/8/8/8/8/8/3p4/3QK3 w - - 0 1", Variant::Atomic);
        EXPECT_FALSE(has(texts(selfBlast), "d1d2"));
        EXPECT_TRUE(has(texts(selfBlast, { false, true }), "d1d2"));
        // A king never captures; exploding the other king wins at once.
        EXPECT_FALSE(has(texts(selfBlast), "e1d2"));
        const Position blast
            = played(fen("4k3/3p4/8/8/8/8/8/3QK3 w - - 0 1", Variant::Atomic), { "d1d7" });
        EXPECT_TRUE(variantGameOver(blast));
        EXPECT_TRUE(legalMoves(blast).empty());
    }

    // En passant explodes around the square the capturing pawn reaches (d6), not around the
    // taken pawn's square (d5): the knight on c7 goes, the one on d4 stays.
    TEST(MoveGeneration, AtomicEnPassantExplodesAroundTheTargetSquare)
    {
        const Position after
            = played(fen("4k3/2n5/8/3pP3/3N4/8/8/4K3 w - d6 0 1", Variant::Atomic), { "e5d6" });
        for (const char* square : { "c7", "d6", "d5", "e5" })
            EXPECT_EQ(after.board[*chess::squareFromName(square)], chess::piece::empty) << square;
        EXPECT_EQ(after.board[*chess::squareFromName("d4")], chess::piece::whiteKnight);
        EXPECT_EQ(after.board[*chess::squareFromName("e8")], chess::piece::blackKing);
    }

    // The positions of a few random games of every variant, from start positions that reach
    // castles, en passant, promotions and drops.
    std::vector<std::pair<Position, RuleOptions>> randomGamePositions()
    {
        struct Start {
            Variant variant;
            const char* fen;
            RuleOptions options {};
        };
        const Start starts[] = {
            { Variant::Chess,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
            { Variant::Chess, "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1" },
            { Variant::Chess960,
                "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9" },
            { Variant::Crazyhouse,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R[NPp] w KQkq - 0 1" },
            { Variant::Atomic, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
            { Variant::Atomic, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                { false, true } },
            { Variant::ThreeChecks,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w "
                "KQkq - 0 1" },
            { Variant::Losers, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
            { Variant::Giveaway, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
            { Variant::Chess,
                "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                { true, false } },
        };
        std::vector<std::pair<Position, RuleOptions>> positions;
        unsigned seed = 12345;
        for (const Start& start : starts) {
            for (int game = 0; game < 2; ++game) {
                Position position = fen(start.fen, start.variant);
                for (int ply = 0; ply < 40; ++ply) {
                    positions.emplace_back(position, start.options);
                    const MoveList list = legalMoves(position, start.options);
                    if (list.empty())
                        break;
                    seed = seed * 1103515245u + 12345u;
                    play(position, list[(seed >> 16) % list.size()]);
                }
            }
        }
        return positions;
    }

    TEST(MoveGeneration, TargetedListsAgreeWithTheLegalList)
    {
        for (const auto& [position, options] : randomGamePositions()) {
            const MoveList all = legalMoves(position, options);
            const std::string where = fenText(position);
            for (int32_t kind = 0; kind <= chess::piece::whiteKing; ++kind) {
                for (int32_t to = kNoSquare; to < 64; ++to) {
                    std::vector<Move> expected;
                    for (const Move& move : all) {
                        const int32_t moved
                            = move.isDrop() ? move.dropped : kindOf(position.board[move.from]);
                        if ((to == kNoSquare || move.to == to) && (kind == 0 || moved == kind))
                            expected.push_back(move);
                    }
                    MoveList targeted;
                    legalMovesTo(position, to, kind, targeted, options);
                    ASSERT_EQ(std::vector<Move>(targeted.begin(), targeted.end()), expected)
                        << where << " kind " << kind << " to " << to;
                }
            }
            // isLegal asks the targeted list: it must say yes to exactly the legal moves.
            for (const Move& move : legalMoves(position, { true, options.atomicWithoutCheck })) {
                const bool listed = std::find(all.begin(), all.end(), move) != all.end();
                ASSERT_EQ(isLegal(position, move, options), listed)
                    << where << " " << coordinateText(position, move);
            }
        }
    }

    // What a move names, however it was read: the legal move found carries what the position
    // adds (the castle, the promoted piece); rows name the move they expect as coordinate text.
    TEST(MoveGeneration, TheLegalMoveAMoveNames)
    {
        using namespace chess::piece;
        const auto castle = [](Castle side) {
            Move move;
            move.castle = side;
            return move;
        };
        const auto drop = [](int32_t to, int32_t man) {
            Move move;
            move.to = static_cast<int8_t>(to);
            move.dropped = static_cast<int8_t>(man);
            return move;
        };
        const char* const castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        const char* const promotion = "k7/4P3/8/8/8/8/8/4K3 w - - 0 1";
        // The b1 king castles onto its a1 rook; a plain step to a1 is not there.
        const char* const chess960 = "rk4r1/8/8/8/8/8/8/RK4R1 w KQkq - 0 1";
        const char* const pinned = "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1";
        struct Row {
            const char* name;
            const char* fen;
            Variant variant;
            Move named;
            const char* expected;
            RuleOptions options = {};
            bool defaultQueen = true;
        };
        const Row rows[] = {
            { "a castle by its king's squares", castles, Variant::Chess, boardMove(60, 62), "O-O" },
            { "a castle by its side", castles, Variant::Chess, castle(Castle::queenSide), "O-O-O" },
            { "a Chess960 castle onto the rook", chess960, Variant::Chess960, boardMove(57, 56),
                "O-O-O" },
            { "a promotion without its piece", promotion, Variant::Chess, boardMove(12, 4),
                "e8=Q+" },
            { "the same where the piece must be named", promotion, Variant::Chess, boardMove(12, 4),
                nullptr, {}, false },
            { "a promotion to a knight", promotion, Variant::Chess, boardMove(12, 4, whiteKnight),
                "e8=N" },
            { "a piece named for a plain move", castles, Variant::Chess,
                boardMove(60, 59, whiteQueen), nullptr },
            { "a drop", "4k3/8/8/8/8/8/8/4K3[N] w - - 0 1", Variant::Crazyhouse,
                drop(45, whiteKnight), "N@f3" },
            { "a drop of a man not in hand", "4k3/8/8/8/8/8/8/4K3[N] w - - 0 1",
                Variant::Crazyhouse, drop(45, whiteBishop), nullptr },
            { "a pinned knight", pinned, Variant::Chess, boardMove(52, 37), nullptr },
            { "the pinned knight on the server's board", pinned, Variant::Chess, boardMove(52, 37),
                "Nf4", { .pseudoLegal = true } },
            { "no squares", castles, Variant::Chess, Move {}, nullptr },
        };
        for (const Row& row : rows) {
            const Position position = fen(row.fen, row.variant);
            const auto move = legalMoveNamed(position, row.named, row.options, row.defaultQueen);
            const SanOptions san { true, false, row.options };
            EXPECT_EQ(
                move ? sanText(position, *move, san) : "none", row.expected ? row.expected : "none")
                << row.name;
        }
    }

} // namespace
} // namespace corvane::rules
