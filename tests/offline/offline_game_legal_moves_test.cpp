/*
 * Checks which moves the game lists as legal under the rules of the different variants. A test
 * builds a game from a piece placement with White to move, sometimes plays a few plies to create a
 * mark, a right or a captured piece, and then searches the legal moves by text or by field.
 * Squares are numbered row by row from a8 as 0 to h1 as 63. Several tests repeat with the human on
 * the other side, which must not change the moves.
 */
#include "offline/offline_board_rules.h"
#include "offline/offline_game.h"
#include "offline/support/game_setup.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::offline {
namespace {

    using testing::gameFrom;
    using testing::legalTexts;
    using testing::playReal;

    bool has(const std::vector<std::string>& moves, const std::string& move)
    {
        return std::find(moves.begin(), moves.end(), move) != moves.end();
    }

    // In these variants a move that leaves the mover's own king attacked is not listed. Atomic and
    // Giveaway are tested apart because they do list one.
    const Variant kKingSafeVariants[] = { Variant::Chess, Variant::Chess960, Variant::Crazyhouse,
        Variant::ThreeChecks, Variant::Losers };

    TEST(LegalMoves, PinnedPieceAndAttackedSquaresDependOnTheVariant)
    {
        // The e2 knight is pinned by the e8 rook; the king may not step onto d2 (bishop b4).
        const char* placement = "k3r3/8/8/8/1b6/8/4N3/4K3";
        // The bishop also gives check through c3 and d2, so the knight on c3 would block it yet
        // open the e-file to the rook. Stepping to f1 escapes both pieces.
        for (const bool playerWhite : { true, false }) {
            for (const Variant variant : kKingSafeVariants) {
                const auto moves = legalTexts(gameFrom(placement, variant, playerWhite));
                EXPECT_FALSE(has(moves, "e2c3")) << chess::variantName(variant);
                EXPECT_FALSE(has(moves, "e1d2")) << chess::variantName(variant);
                EXPECT_TRUE(has(moves, "e1f1")) << chess::variantName(variant);
            }
            for (const Variant variant : { Variant::Atomic, Variant::Giveaway }) {
                const auto moves = legalTexts(gameFrom(placement, variant, playerWhite));
                EXPECT_TRUE(has(moves, "e2c3")) << chess::variantName(variant);
            }
        }
    }

    TEST(LegalMoves, CastlingRefusedInThroughOrNextToTheEnemyKing)
    {
        struct Row {
            const char* name;
            const char* placement;
            bool kingSide;
            bool queenSide;
        };
        // Attacks count on the squares where the king stands, crosses and lands: e1, d1 and c1 on
        // the queen side. The rook's b1 may be attacked, yet it must be empty. A king on g2 covers
        // f1 and g1, which rules out the king side alone.
        const Row rows[] = {
            { "both free", "4k3/8/8/8/8/8/8/R3K2R", true, true },
            { "in check", "4k3/4r3/8/8/8/8/8/R3K2R", false, false },
            { "through f1", "4k3/5r2/8/8/8/8/8/R3K2R", false, true },
            { "onto c1", "4k3/2r5/8/8/8/8/8/R3K2R", true, false },
            { "b1 attacked is fine", "4k3/1r6/8/8/8/8/8/R3K2R", true, true },
            { "next to the other king", "8/8/8/8/8/8/6k1/R3K2R", false, true },
            { "b1 occupied", "4k3/8/8/8/8/8/8/RN2K2R", true, false },
        };
        for (const Row& row : rows) {
            for (const bool playerWhite : { true, false }) {
                const auto moves = legalTexts(gameFrom(row.placement, Variant::Chess, playerWhite));
                EXPECT_EQ(has(moves, "e1g1"), row.kingSide) << row.name << playerWhite;
                EXPECT_EQ(has(moves, "e1c1"), row.queenSide) << row.name << playerWhite;
            }
        }
        // Atomic has no attack test at all: castling into the rook's file is listed.
        EXPECT_TRUE(has(legalTexts(gameFrom("4k3/4r3/8/8/8/8/8/R3K2R", Variant::Atomic)), "e1g1"));
    }

    TEST(LegalMoves, CapturedRookEndsTheRight)
    {
        OfflineGame game = gameFrom("r3k3/8/8/8/8/8/8/R3K3", Variant::Chess);
        // The rook ends up back on a1 with its king still on e1, but the right went with the
        // rook's first move. In the second game Black loses the queen-side right without having
        // moved, because the a8 rook is taken.
        ASSERT_EQ(playReal(game, { "a1a8", "e8d7", "a8a1", "d7e8" }), 4);
        EXPECT_FALSE(game.position().castling.has(true, false));
        EXPECT_FALSE(has(legalTexts(game), "e1c1"));
        OfflineGame taken = gameFrom("r3k3/8/8/8/8/8/8/R3K3", Variant::Chess);
        ASSERT_EQ(playReal(taken, { "a1a8" }), 1);
        EXPECT_FALSE(taken.position().castling.has(false, false));
    }

    TEST(LegalMoves, EnPassantNeedsTheMarkAndThePawnBeside)
    {
        OfflineGame game = gameFrom("4k3/3p4/8/4P3/8/8/8/4K3", Variant::Chess);
        // The king move passes the turn so that d7d5 can land beside the e5 pawn. Two plies later
        // the capture is no longer listed.
        ASSERT_EQ(playReal(game, { "e1e2", "d7d5" }), 2);
        EXPECT_TRUE(has(legalTexts(game), "e5d6"));
        ASSERT_EQ(playReal(game, { "e2e1", "e8e7" }), 2);
        EXPECT_FALSE(has(legalTexts(game), "e5d6")) << "the mark lasts one reply";
        // En passant is a capture for the compulsory-capture rule.
        OfflineGame losers = gameFrom("4k3/3p4/8/4P3/8/8/8/4K3", Variant::Losers);
        ASSERT_EQ(playReal(losers, { "e1e2", "d7d5" }), 2);
        EXPECT_EQ(legalTexts(losers), (std::vector<std::string> { "e5d6" }));
    }

    TEST(LegalMoves, CompulsoryCaptures)
    {
        // Giveaway: only the captures. Loser's: the capture that leaves the king attacked goes
        // first, then the remaining capture is compulsory.
        const auto giveaway = legalTexts(gameFrom("4k3/8/8/3p4/4P3/8/8/4K3", Variant::Giveaway));
        EXPECT_EQ(giveaway, (std::vector<std::string> { "e4d5" }));
        // Taking either pawn with the bishop would open the e-file to the rook on e8. With those
        // two captures struck out none is left to be compulsory, so the quiet step to f2 is
        // listed.
        const auto losers = legalTexts(gameFrom("4r1k1/8/8/8/8/3p1p2/4B3/4K3", Variant::Losers));
        EXPECT_FALSE(has(losers, "e2d3"));
        EXPECT_FALSE(has(losers, "e2f3"));
        EXPECT_TRUE(has(losers, "e1f2"));
        const auto losersCapture
            = legalTexts(gameFrom("6k1/8/8/8/8/3p1p2/4B3/4K3", Variant::Losers));
        EXPECT_EQ(losersCapture, (std::vector<std::string> { "e2f3", "e2d3" }));
    }

    TEST(LegalMoves, CrazyhouseDropsOncePerKind)
    {
        // White takes two knights; then Black moves, and White may drop a knight on any of the
        // empty squares, and a pawn nowhere on the first and last rank.
        OfflineGame game = gameFrom("4k3/8/8/8/8/8/8/n3K2n", Variant::Crazyhouse);
        ASSERT_EQ(playReal(game, { "e1f1", "e8d8", "f1g1", "d8e8", "g1h1", "e8d8" }), 6);
        // The knight was taken on h1 by the fifth ply. The two kings and the a1 knight now fill
        // three squares, which leaves 64 - 3 = 61 for the drop.
        EXPECT_EQ(game.position().hands.holdings[1], 1);
        int knightDrops = 0;
        for (const rules::Move& move : game.legalMoves())
            knightDrops += move.isDrop() && move.dropped == chess::piece::whiteKnight;
        EXPECT_EQ(knightDrops, 61);
    }

    TEST(LegalMoves, DropCodesNameTheColourWhicheverTheHuman)
    {
        for (const bool playerWhite : { true, false }) {
            OfflineGame game = gameFrom("4k3/8/8/8/8/8/3p4/4K3", Variant::Crazyhouse, playerWhite);
            ASSERT_EQ(playReal(game, { "e1d2", "e8d8" }), 2);
            int whitePawnDrops = 0;
            for (const rules::Move& move : game.legalMoves()) {
                if (move.isDrop() && move.dropped == chess::piece::whitePawn) {
                    ++whitePawnDrops;
                    const int32_t row = rules::rowOf(move.to);
                    EXPECT_TRUE(row > 0 && row < 7);
                }
            }
            // Rows 1 to 6 hold 48 squares. The white king on d2 blocks one of them, while the
            // black king on d8 lies outside.
            EXPECT_EQ(whitePawnDrops, 48 - 1) << "all but the king's square";
            ASSERT_TRUE(game.appendPly("P@e4"));
            bool blackDrops = false;
            for (const rules::Move& move : game.legalMoves())
                blackDrops = blackDrops || move.isDrop();
            EXPECT_FALSE(blackDrops);
        }
    }

    TEST(LegalMoves, Chess960CastleAfterTheKingStep)
    {
        OfflineGame game = gameFrom("r5k1/8/8/8/8/8/8/RK5R", Variant::Chess960);
        // Castling queen side takes the king from b1 to c1, the same squares 57 and 58 as a plain
        // step, so isCastle has to tell the two moves apart.
        const auto& list = game.legalMoves();
        int step = -1, castle = -1;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const rules::Move& move = list[static_cast<std::size_t>(i)];
            if (move.from == 57 && move.to == 58)
                (move.isCastle() ? castle : step) = i;
        }
        ASSERT_GE(step, 0);
        ASSERT_GE(castle, 0);
        EXPECT_LT(step, castle);
        EXPECT_EQ(rules::coordinateText(game.position(), list[static_cast<std::size_t>(castle)]),
            "o-o-o");
        // On the board the king steps to c1, and castles by moving onto its rook.
        OfflineBoardRules board(game, [] { return false; });
        EXPECT_EQ(board.checkMove(57, 58), chessboard::MoveCheck::Move);
        std::vector<int> targets = shownTargets(game, 57);
        std::sort(targets.begin(), targets.end());
        // Besides the steps to b2, c2 and c1, the rook squares a1 (56) and h1 (63) are targets,
        // because the king castles by moving there.
        EXPECT_EQ(targets, (std::vector<int> { 49, 50, 56, 58, 63 })) << "a2 is the a8 rook's";
        ASSERT_TRUE(game.appendPly("o-o-o"));
        EXPECT_EQ(game.position().board[58], chess::piece::whiteKing);
        EXPECT_EQ(game.position().board[59], chess::piece::whiteRook);
    }

    TEST(LegalMoves, Chess960CastleJudgedWithoutKingAndRook)
    {
        // The b1 rook shields c1 from the a1 queen: castling would leave the king in check.
        OfflineGame shielded = gameFrom("k7/8/8/8/8/8/8/qR4K1", Variant::Chess960);
        // After castling the king would stand on c1 with nothing between it and a1. Testing the
        // attack with the rook still on b1 would miss the queen.
        EXPECT_EQ(shielded.legalMove("o-o-o"), std::nullopt);
        OfflineGame open = gameFrom("k7/8/8/8/8/8/8/1R4K1", Variant::Chess960);
        EXPECT_NE(open.legalMove("o-o-o"), std::nullopt);
    }

    TEST(LegalMoves, Chess960ComputerCastlesKingSideForABlackHuman)
    {
        OfflineGame game
            = gameFrom("rk5r/pppppppp/8/8/8/8/PPPPPPPP/RK5R", Variant::Chess960, false);
        // White is the computer's side here. The king crosses from b1 to g1 and the rook goes from
        // h1 to f1, although the human looks from Black's side.
        ASSERT_TRUE(game.appendPly("o-o"));
        const auto at = [&game](const char* name) {
            return game.position().board[static_cast<std::size_t>(*chess::squareFromName(name))];
        };
        EXPECT_EQ(at("g1"), chess::piece::whiteKing);
        EXPECT_EQ(at("f1"), chess::piece::whiteRook);
        EXPECT_EQ(at("h1"), chess::piece::empty);
    }

    TEST(LegalMoves, APromotionIsOneTargetWithFourPieces)
    {
        OfflineGame game = gameFrom("k7/4P3/8/8/8/8/8/4K3", Variant::Chess);
        int toLastRow = 0;
        for (const rules::Move& move : game.legalMoves()) {
            // Square 12 is e7 and 4 is e8. The four moves differ in the promotion piece alone, so
            // the board shows one target and reports a promotion.
            if (move.from == 12) {
                ++toLastRow;
                EXPECT_NE(move.promotion, 0);
            }
        }
        EXPECT_EQ(toLastRow, 4);
        EXPECT_EQ(shownTargets(game, 12), (std::vector<int> { 4 }));
        OfflineBoardRules board(game, [] { return false; });
        EXPECT_EQ(board.checkMove(12, 4), chessboard::MoveCheck::Promotion);
    }

} // namespace
} // namespace corvane::offline
