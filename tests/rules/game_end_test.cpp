/*
 * Checks how a game is judged to be over, and for whom, across the variants. The table feeds
 * decideEnd a position together with its legal moves, since mate, stalemate and some variant wins
 * depend on there being none. Repetition is tested apart from it, on keys collected move by move.
 */
#include "rules/game_end.h"

#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <gtest/gtest.h>

namespace corvane::rules {
namespace {

    // The FEN must be one readFen accepts, as its result is dereferenced unchecked. The same
    // options go to move generation and to the decision, so both judge by the same rules.
    GameEnd endOf(const char* fen, Variant variant, const RuleOptions& options = {})
    {
        const Position position = *readFen(fen, variant);
        return decideEnd(position, legalMoves(position, options), false, options);
    }

    TEST(GameEnd, Table)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            EndKind kind;
            bool whiteWins;
            RuleOptions options {};
        };
        // Some rows work in pairs. The lone knight that draws in chess does not end a crazyhouse
        // game, even with empty hands. With one king gone in atomic, the side whose king remains
        // wins. In giveaway the blocked a2 pawn leaves White without a move, which wins for White.
        const Row rows[] = {
            { "mate", Variant::Chess, "R3k3/8/4K3/8/8/8/8/8 b - - 0 1", EndKind::checkmate, true },
            { "stalemate", Variant::Chess, "k7/8/1Q6/8/8/8/8/4K3 b - - 0 1", EndKind::stalemate,
                false },
            { "knight against king", Variant::Chess, "k7/8/8/8/8/8/8/4KN2 b - - 0 1",
                EndKind::material, false },
            { "fifty moves", Variant::Chess, "k7/8/8/8/8/8/8/4KR2 b - - 100 80",
                EndKind::fiftyMoves, false },
            { "no material draw in crazyhouse", Variant::Crazyhouse,
                "k7/8/8/8/8/8/8/4KN2[] b - - 0 1", EndKind::none, false },
            { "exploded king", Variant::Atomic, "8/8/8/8/8/8/8/4K3 b - - 0 1", EndKind::variantWin,
                true },
            { "own king exploded", Variant::Atomic, "4k3/8/8/8/8/8/8/8 b - - 0 1",
                EndKind::variantWin, false },
            { "third check", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/4RK2 b - - 0+3 0 1",
                EndKind::checkmate, true },
            { "loser's: the king alone wins", Variant::Losers, "4k3/p7/8/8/8/8/8/4K3 b - - 0 1",
                EndKind::variantWin, true },
            { "giveaway: no men wins", Variant::Giveaway, "8/8/8/8/8/8/8/4K3 w - - 0 1",
                EndKind::variantWin, false },
            { "giveaway: no move wins", Variant::Giveaway, "8/8/8/8/8/p7/P7/8 w - - 0 1",
                EndKind::variantWin, true },
            { "giveaway bishops", Variant::Giveaway, "8/8/8/8/8/8/b7/B7 w - - 0 1",
                EndKind::material, false },
        };
        for (const Row& row : rows) {
            const GameEnd end = endOf(row.fen, row.variant, row.options);
            EXPECT_EQ(end.kind, row.kind) << row.name;
            // Draws have no winner, so the false in their rows is only a filler and is not
            // compared.
            if (end.kind == EndKind::checkmate || end.kind == EndKind::variantWin) {
                EXPECT_EQ(end.whiteWins, row.whiteWins) << row.name;
            }
        }
    }

    TEST(GameEnd, RepetitionCountsOnlyALegalEnPassantCapture)
    {
        // After d7d5 only the knight reaches d6, so the position repeats later without the
        // en-passant square mattering; with a pawn able to take there, it would differ.
        Position position = *readFen("4k3/3p4/8/8/4N3/8/8/4K3 b - - 0 1");
        // Holds one key per position reached by a move; the starting position is not among them.
        std::vector<RepetitionKey> keys;
        const auto playText = [&](const char* text) {
            // Each text must name a legal move here, because the result is dereferenced unchecked.
            play(position, *moveFromCoordinates(position, text));
            keys.push_back(repetitionKey(position));
        };
        for (const char* text :
            { "d7d5", "e1e2", "e8e7", "e2e1", "e7e8", "e1e2", "e8e7", "e2e1", "e7e8" }) {
            playText(text);
        }
        // Keys 0 (after d7d5, the en-passant square set) and 4 and 8 stand for one position.
        EXPECT_TRUE(isThirdRepetition(keys));
        // Without key 8 the position after d7d5 has occurred only twice, as keys 0 and 4, and the
        // other positions twice as well.
        keys.pop_back();
        EXPECT_FALSE(isThirdRepetition(keys));
        // Here the e5 pawn can legally take on d6, so the key keeps the en-passant square.
        const Position pawnBeside = *readFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
        EXPECT_NE(repetitionKey(pawnBeside).enPassant, kNoSquare);
    }

} // namespace
} // namespace corvane::rules
