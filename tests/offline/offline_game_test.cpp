/*
 * Exercises the offline game record: start arrangements, ratings, adding plies and scrolling
 * through them, special moves of the variants, and the draw rules. A ply given as text must be
 * legal before it changes the position, and the tests then read the board, castling rights, en
 * passant mark, hands and counters from the result. Scrolling decides which position is current
 * and where the next ply attaches, so its order relative to appendPly matters. Squares run from a8
 * as 0 to h1 as 63.
 */
#include "chessboard/board_orientation.h"
#include "offline/offline_game.h"

#include "chess/board.h"
#include "offline/offline_board_rules.h"
#include "offline/support/game_setup.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::offline {
namespace {

    using namespace chess::piece;
    using testing::gameFrom;
    using testing::playReal;

    // The king and the rook of each right: White's on e1, h1 and a1, Black's on e8, h8, a8.
    const rules::CastlingRights kStartRights { { 60, 4 }, { { { 63, 56 }, { 7, 0 } } } };

    // Returns the listed numbers in turn, each modulo the bound, and starts over at the end of the
    // list. Draws 5 and 6 with a bound of 4 give 1, 2, 1. Neither an empty list nor a bound of 0
    // is allowed, as both serve as divisors.
    UniformRandom fixedRandom(std::vector<std::uint32_t> draws)
    {
        // The counter is shared so that copies of the returned function continue one sequence
        // instead of restarting it.
        auto next = std::make_shared<std::size_t>(0);
        return
            [draws, next](std::uint32_t bound) { return draws[(*next)++ % draws.size()] % bound; };
    }

    TEST(OfflineGame, NewRecordHoldsTheStartPosition)
    {
        const OfflineGame game;
        EXPECT_EQ(game.position().board, chess::standardStartPosition());
        EXPECT_EQ(game.flipType(), "1");
        EXPECT_EQ(game.moveTop(), 0);
        EXPECT_EQ(game.position().castling, kStartRights);
        ASSERT_EQ(game.records().size(), 1u);
        EXPECT_TRUE(game.records()[0].whiteToMove);
        // Eight pawns, four minor pieces at 3, two rooks at 5 and a queen at 9 make 8 + 12 + 10 +
        // 9 = 39 a side.
        EXPECT_EQ(game.materialText(), "39-39");
        EXPECT_FALSE(game.finished());
        EXPECT_EQ(game.legalMoves().size(), 20u);
    }

    TEST(OfflineGame, BlackHumanSeesTheTurnedBoard)
    {
        OfflineGame game;
        game.playerWhite = false;
        game.startNewGame(fixedRandom({ 0 }));
        EXPECT_TRUE(game.flipped());
        const auto shown = [&game](int square) {
            return game.position()
                .board[static_cast<std::size_t>(chessboard::displaySquare(square, game.flipped()))];
        };
        // On the turned board, display square 0 is board square 63 (h1), 3 is 60 (e1) and 59 is 4
        // (e8).
        EXPECT_EQ(shown(0), whiteRook);
        EXPECT_EQ(shown(3), whiteKing);
        EXPECT_EQ(shown(59), blackKing);
        EXPECT_EQ(game.flipType(), "0");
        // Only the view turns: the position itself stays the right way up.
        EXPECT_EQ(game.position().board, chess::standardStartPosition());
        EXPECT_EQ(game.position().castling, kStartRights);
        EXPECT_TRUE(game.records()[0].whiteToMove);
    }

    TEST(OfflineGame, Chess960StartArrangements)
    {
        std::set<std::string> seen;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            OfflineGame game;
            game.variant = Variant::Chess960;
            game.startNewGame(fixedRandom({ seed, seed / 4, seed * 7, seed + 3, seed / 3 }));
            const Board& start = game.fenBoard;
            int bishopColours = 0, king = -1, rooks[2] = { -1, -1 }, rookCount = 0;
            for (int file = 0; file < 8; ++file) {
                EXPECT_EQ(start[56 + file] + blackOffset, start[file]) << seed;
                // A bishop on an even file adds 1 and one on an odd file adds 2, so a pair on
                // different colours sums to 3; a pair on the same colour would give 2 or 4.
                if (start[56 + file] == whiteBishop)
                    bishopColours += 1 << (file % 2);
                if (start[56 + file] == whiteKing)
                    king = file;
                if (start[56 + file] == whiteRook)
                    rooks[rookCount++] = file;
            }
            EXPECT_EQ(bishopColours, 3) << seed;
            EXPECT_LT(rooks[0], king) << seed;
            EXPECT_GT(rooks[1], king) << seed;
            EXPECT_TRUE(rules::fenText(game.position()).ends_with(" w KQkq - 0 1")) << seed;
            EXPECT_EQ(game.position().board, start);
            seen.insert(rules::placementText(start));
        }
        EXPECT_GT(seen.size(), 10u);
    }

    TEST(OfflineGame, EngineRatingInItsClockField)
    {
        OfflineGame game;
        game.variant = Variant::Crazyhouse;
        // The human has White by default, so the engine's rating goes into Black's clock field.
        // Depth 4 gives 1800 for Crazyhouse, while depth 8 leaves the field blank.
        game.maxDepth = 4;
        game.setRating();
        EXPECT_EQ(game.whiteClock, "");
        EXPECT_EQ(game.blackClock, "1800");
        game.maxDepth = 8;
        game.setRating();
        EXPECT_EQ(game.blackClock, "");
        game.timedGame = true;
        game.whiteClock = game.blackClock = "3:00";
        // In a timed game the field holds a real time, which setRating must not overwrite.
        // Chess960 below also keeps the old content, even with timedGame off.
        game.setRating();
        EXPECT_EQ(game.blackClock, "3:00");
        game.timedGame = false;
        game.variant = Variant::Chess960;
        game.maxDepth = 2;
        game.setRating();
        EXPECT_EQ(game.blackClock, "3:00");
        game.variant = Variant::Atomic;
        game.setPlayers(false, true);
        game.setRating();
        EXPECT_EQ(game.whiteClock, "1400");
        game.setPlayers(false, false);
        game.setRating();
        EXPECT_EQ(game.whiteClock, "");
        EXPECT_EQ(game.blackClock, "");
    }

    TEST(OfflineGame, PliesAreKeptAndReplayed)
    {
        OfflineGame game;
        ASSERT_EQ(playReal(game, { "e2e4", "e7e5", "g1f3" }), 3);
        EXPECT_EQ(game.moveTexts(), (std::vector<std::string> { "e2e4", "e7e5", "g1f3" }));
        EXPECT_EQ(game.plies()[0], rules::boardMove(52, 36));
        EXPECT_EQ(game.lastMove(), "2 Nf3 ");
        EXPECT_EQ(game.lastFrom(), *chess::squareFromName("g1"));
        EXPECT_EQ(game.lastTo(), *chess::squareFromName("f3"));
        // Shows the position after two plies but keeps the third, as moveTop still reports 3
        // below. The next ply attaches at the scrolled position, so d2d4 played from position 0
        // replaces the three plies.
        game.setScrollMoveTop(2);
        EXPECT_EQ(game.lastMove(), "1.. e5 ");
        EXPECT_EQ(game.position().board[*chess::squareFromName("g1")], whiteKnight);
        game.setScrollMoveTop(0);
        EXPECT_EQ(game.lastMove(), "");
        EXPECT_EQ(game.position().board, chess::standardStartPosition());
        EXPECT_EQ(game.moveTop(), 3);
        // A move from an earlier position discards the later plies.
        ASSERT_TRUE(game.appendPly("d2d4"));
        EXPECT_EQ(game.moveTexts(), (std::vector<std::string> { "d2d4" }));
    }

    TEST(OfflineGame, IllegalOrMalformedPliesAreRefused)
    {
        OfflineGame game;
        const auto generation = game.generation();
        // The texts fail for different reasons: e2e5 is out of reach, e7e5 moves Black's pawn,
        // e2e4=Q promotes short of the last row, P@e4 is a drop in Chess, o-o is blocked, and the
        // rest do not name two squares. The generation stays the same because a refused ply leaves
        // the lists alone.
        for (const char* text : { "e2e5", "e7e5", "e2e4=Q", "P@e4", "o-o", "e2", "", "z9z9" })
            EXPECT_FALSE(game.appendPly(text)) << text;
        EXPECT_EQ(game.moveTop(), 0);
        EXPECT_EQ(game.generation(), generation);
        // A pawn reaching its last row must name a piece the variant allows.
        OfflineGame promotion = gameFrom("k7/4P3/8/8/8/8/8/4K3", Variant::Chess);
        EXPECT_FALSE(promotion.appendPly("e7e8"));
        EXPECT_FALSE(promotion.appendPly("e7e8=K"));
        EXPECT_TRUE(promotion.appendPly("e7e8=N"));
        EXPECT_EQ(promotion.position().board[4], whiteKnight);
        OfflineGame giveaway = gameFrom("k7/4P3/8/8/8/8/8/4K3", Variant::Giveaway);
        EXPECT_TRUE(giveaway.appendPly("e7e8=K"));
        EXPECT_EQ(giveaway.position().board[4], whiteKing);
    }

    TEST(OfflineGame, Chess960CastleWithTheRookOfTheRight)
    {
        OfflineGame game = gameFrom("1r3k1r/8/8/8/8/8/8/1R3KR1", Variant::Chess960);
        // The king goes from f1 to g1, where its own rook stands, and the rook goes to f1. The two
        // change places, so both must be lifted before either is set down. The b1 rook stays put,
        // yet both of White's rights end.
        const auto castle = game.legalMove("o-o");
        ASSERT_NE(castle, std::nullopt);
        EXPECT_EQ(castle->from, 61);
        EXPECT_EQ(castle->to, 62);
        EXPECT_EQ(game.castleRook(*castle), 62);
        EXPECT_EQ(rules::coordinateText(game.position(), *castle), "o-o");
        ASSERT_TRUE(game.appendPly("o-o"));
        EXPECT_EQ(game.position().board[62], whiteKing);
        EXPECT_EQ(game.position().board[61], whiteRook);
        EXPECT_EQ(game.position().board[57], whiteRook);
        EXPECT_FALSE(game.position().castling.has(true, true));
        EXPECT_FALSE(game.position().castling.has(true, false));
        EXPECT_EQ(game.moveTexts().back(), "o-o");
        EXPECT_EQ(game.lastMove(), "1 o-o");
        EXPECT_EQ(game.fiftyMoveCounter(), 1);
    }

    TEST(OfflineGame, EnPassantMarksAndExpiry)
    {
        OfflineGame game = gameFrom("4k3/8/8/8/3p4/8/4P3/4K3", Variant::Chess);
        ASSERT_TRUE(game.appendPly("e2e4"));
        // The mark is the square the pawn passed over, not the one it stands on. The capture lands
        // on e3 and removes the pawn from e4.
        EXPECT_EQ(game.position().enPassant, *chess::squareFromName("e3"));
        ASSERT_TRUE(game.appendPly("d4e3"));
        EXPECT_EQ(game.position().board[*chess::squareFromName("e4")], empty);
        EXPECT_EQ(game.position().board[*chess::squareFromName("e3")], blackPawn);
        EXPECT_EQ(game.position().enPassant, kNoSquare);
    }

    TEST(OfflineGame, CrazyhouseDropEndsTheEnPassantChance)
    {
        OfflineGame game = gameFrom("4k3/8/8/8/3p4/6N1/4P3/4K2n", Variant::Crazyhouse);
        // The knight's capture on g3 puts a knight into Black's hand at index 6, and e2e4 then
        // offers d4e3. Black drops instead, so the chance lapses. The counter reads 1 because the
        // pawn move reset it and the drop counts as a quiet ply.
        ASSERT_EQ(playReal(game, { "e1d1", "h1g3", "e2e4" }), 3);
        EXPECT_EQ(game.position().hands.holdings[6], 1);
        EXPECT_NE(game.legalMove("d4e3"), std::nullopt);
        ASSERT_TRUE(game.appendPly("N@e6"));
        EXPECT_EQ(game.position().board[*chess::squareFromName("e6")], blackKnight);
        EXPECT_EQ(game.position().hands.holdings[6], 0);
        EXPECT_EQ(game.position().enPassant, kNoSquare);
        EXPECT_EQ(game.fiftyMoveCounter(), 1);
    }

    TEST(OfflineGame, AtomicCaptureExplodes)
    {
        OfflineGame game = gameFrom("2rqr2k/2ppp3/8/8/8/8/8/3QK3", Variant::Atomic);
        // The blast takes the capturing queen and the pieces on c8, d8 and e8, but the pawns next
        // to d7 survive. The kings on e1 and h8 are out of its reach.
        ASSERT_TRUE(game.appendPly("d1d7"));
        for (const char* gone : { "c8", "d8", "e8", "d7", "d1" })
            EXPECT_EQ(game.position().board[*chess::squareFromName(gone)], empty) << gone;
        EXPECT_EQ(game.position().board[*chess::squareFromName("c7")], blackPawn);
        EXPECT_EQ(game.position().board[*chess::squareFromName("e7")], blackPawn);
    }

    TEST(OfflineGame, CrazyhousePromotedPawnReturnsAsAPawn)
    {
        OfflineGame game = gameFrom("8/kP6/8/8/8/8/8/K7", Variant::Crazyhouse);
        // The king takes the new queen on b8, and Black's hand gets a pawn because that piece was
        // marked as promoted. The mark must go with the piece, or a later one on b8 could be
        // mistaken for a promoted pawn.
        ASSERT_EQ(playReal(game, { "b7b8=Q", "a7b8" }), 2);
        EXPECT_EQ(game.position().hands.holdings[5], 1) << "a black pawn, not a queen";
        EXPECT_EQ(game.position().hands.holdings[9], 0);
        EXPECT_EQ(game.position().hands.promoted, 0u) << "the promoted queen is gone";
        EXPECT_NE(game.legalMove("a1a2"), std::nullopt);
        ASSERT_TRUE(game.appendPly("a1a2"));
        EXPECT_NE(game.legalMove("P@e4"), std::nullopt);
    }

    TEST(OfflineGame, ThreeChecksAreCounted)
    {
        OfflineGame game = gameFrom("4k3/8/8/8/8/8/8/3QK3", Variant::ThreeChecks);
        ASSERT_TRUE(game.appendPly("d1d7"));
        EXPECT_EQ(game.whiteELO, "White Checks: 1");
        EXPECT_EQ(game.blackELO, "Black Checks: 0");
    }

    TEST(OfflineGame, KnightShuffleIsDrawnAtTheThirdStartPosition)
    {
        OfflineGame game;
        const std::vector<std::string> shuffle { "g1f3", "g8f6", "f3g1", "f6g8" };
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < shuffle.size(); ++i) {
                ASSERT_TRUE(game.appendPly(shuffle[i]));
                // The start position is the first occurrence, ply 4 brings the second and ply 8
                // the third. The positions in between have come up twice by then.
                const bool expected = round == 1 && i == 3;
                EXPECT_EQ(game.checkForRepDrawResult(), expected) << "ply " << game.moveTop();
            }
        }
    }

    TEST(OfflineGame, RepetitionNeedsTheSameSideCastlingAndEnPassant)
    {
        // The rooks return, but the right to castle is gone: not the start position again.
        OfflineGame rooks = gameFrom("r3k2r/8/8/8/8/8/8/R3K2R", Variant::Chess);
        // The first moves of the a-rooks end both queen-side rights, so the position after ply 4
        // differs from the start. It recurs after plies 8 and 12, and the last of these makes it
        // three.
        ASSERT_EQ(
            playReal(rooks, { "a1a2", "a8a7", "a2a1", "a7a8", "a1a2", "a8a7", "a2a1", "a7a8" }), 8);
        EXPECT_FALSE(rooks.checkForRepDrawResult());
        ASSERT_EQ(playReal(rooks, { "a1a2", "a8a7", "a2a1", "a7a8" }), 4);
        EXPECT_TRUE(rooks.checkForRepDrawResult());
        // Kings walking in a triangle bring the same board back with the other side to move.
        OfflineGame kings = gameFrom("8/8/8/4k3/8/8/8/K7", Variant::Chess);
        ASSERT_EQ(
            playReal(kings, { "a1a2", "e5e6", "a2b2", "e6e5", "b2a1", "e5e6", "a1a2", "e6e5" }), 8);
        EXPECT_FALSE(kings.checkForRepDrawResult());
    }

    TEST(OfflineGame, InsufficientMaterial)
    {
        // Up to one minor piece a side counts as a draw. Two knights on one side, a rook or a pawn
        // do not.
        const std::pair<const char*, bool> chessRows[] = {
            { "4k3/8/8/8/8/8/8/4K3", true },
            { "4k3/8/8/8/8/8/8/3BK3", true },
            { "4kn2/8/8/8/8/8/8/3BK3", true },
            { "4k3/8/8/8/8/8/4P3/4K3", false },
            { "4k3/8/8/8/8/8/8/2NNK3", false },
            { "4k3/8/8/8/8/8/8/3RK3", false },
        };
        for (const auto& [placement, draw] : chessRows)
            EXPECT_EQ(gameFrom(placement, Variant::Chess).checkForInsufficientDraw(), draw)
                << placement;
        // a1 is dark and a2 is light, so these bishops can never meet. A bishop on b2 shares the
        // colour of a1, which lifts the draw.
        EXPECT_TRUE(gameFrom("8/8/8/8/8/8/b7/B7", Variant::Giveaway).checkForInsufficientDraw());
        EXPECT_FALSE(gameFrom("8/8/8/8/8/8/1b6/B7", Variant::Giveaway).checkForInsufficientDraw());
        EXPECT_FALSE(
            gameFrom("8/8/8/8/8/8/1b6/B3K3", Variant::Giveaway).checkForInsufficientDraw());
    }

    TEST(OfflineGame, GenerationChangesWithTheLists)
    {
        OfflineGame game;
        const auto start = game.generation();
        ASSERT_TRUE(game.appendPly("e2e4"));
        EXPECT_NE(game.generation(), start);
        const auto afterMove = game.generation();
        game.setScrollMoveTop(0);
        // Scrolling leaves the lists as they are, so the generation stays; appending and
        // truncating change them.
        EXPECT_EQ(game.generation(), afterMove);
        game.truncateMoves(0);
        EXPECT_NE(game.generation(), afterMove);
    }

} // namespace
} // namespace corvane::offline
