// Static evaluations on positions whose values the tables fix.
#include "quorix/evaluation.h"
#include "quorix/fen_position.h"
#include "quorix/support/search_setup.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    // The engine takes the side to move, so these two texts put it on White and on Black in the
    // same placement.
    constexpr const char* kStartWhite = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* kStartBlack = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1";
    // The three phases differ only in two flags: neither set, the first set, and both set.
    constexpr GamePhase kMiddlegame {};
    constexpr GamePhase kEndgame { 1, 0 };
    constexpr GamePhase kLateEndgame { 1, 1 };

    // A fatal assertion can't be used in a function that returns a value, so a refused text is
    // recorded as a failure and the caller carries on with whatever the position then holds.
    Position loaded(const char* fen, Variant variant = Variant::chess)
    {
        Position pos;
        EXPECT_TRUE(loadFenPosition(pos, fen, variant)) << fen;
        return pos;
    }

    // The variant's own evaluation, the hands empty.
    int evaluate(Variant variant, const Position& pos, const GamePhase& phase, int side)
    {
        // Crazyhouse evaluation takes both hands as arguments, and an all-zero array counts as no
        // man in hand.
        static constexpr int kNoHand[32] = {};
        // Chess and Chess960 share one evaluation, and three-check and losers are the true forms
        // of templates shared with chess and giveaway. Giveaway leaves the switch for the final
        // return, so every path returns a value.
        switch (variant) {
        case Variant::chess:
        case Variant::chess960:
            return evaluateNormal<false>(pos, phase, side);
        case Variant::threeCheck:
            return evaluateNormal<true>(pos, phase, side);
        case Variant::crazyhouse:
            return evaluateCrazyhouse(pos, kNoHand, kNoHand, side);
        case Variant::atomic:
            return evaluateAtomic(pos, phase, side);
        case Variant::losers:
            return evaluateGiveaway<true>(pos, phase, side);
        case Variant::giveaway:
            break;
        }
        return evaluateGiveaway<false>(pos, phase, side);
    }

    TEST(EvaluateNormal, StartPositionIsMinusThirteenForTheSideToMove)
    {
        // Running both colours shows that turning the board doesn't change the result. Side 0 is
        // the engine's view and side 1 its negation, while side 2 yields 0 whatever stands on the
        // board.
        for (const char* fen : { kStartWhite, kStartBlack }) {
            const Position pos = loaded(fen);
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 0), -13) << fen;
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 1), 13) << fen;
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 2), 0) << fen;
        }
    }

    TEST(EvaluateNormal, ThreeCheckTermCountsChecksGiven)
    {
        // Only the counters change between the calls, so the differences isolate the check term
        // and the rest of the evaluation cancels out. With 2 checks given against 1 the term is
        // worth 325 in the middlegame.
        Position pos = loaded(kStartWhite);
        int base = evaluateNormal<true>(pos, kMiddlegame, 0);
        pos.engineChecks = 2;
        pos.opponentChecks = 1;
        EXPECT_EQ(evaluateNormal<true>(pos, kMiddlegame, 0) - base, 325);
        // This value is taken while the counters still read 2 and 1. They are cleared before the
        // second endgame call, so the subtraction leaves the term alone, which is 200 in this
        // phase.
        int endgame = evaluateNormal<true>(pos, kEndgame, 0);
        pos.engineChecks = pos.opponentChecks = 0;
        EXPECT_EQ(endgame - evaluateNormal<true>(pos, kEndgame, 0), 200);
        EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 0), base)
            << "counted in three-check only";
    }

    TEST(EvaluateNormal, OpponentPawnOnTheCentreSquareCarriesItsOwnTableValue)
    {
        // Engine White: the black pawn on e4 stands on engine row 4, column 4 of the turned board.
        const Position withPawn = loaded("4k3/8/8/8/4p3/8/8/4K3 w - - 0 1");
        // The kings stand on the same squares in both positions, so the difference is all that the
        // pawn brings. In real squares e4 is 36, which turns into 63 - 36 = 27, the fourth row and
        // fourth column counted from one. The sign is negative because the pawn belongs to the
        // opponent.
        const Position without = loaded("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
        EXPECT_EQ(evaluateNormal<false>(withPawn, kEndgame, 0)
                - evaluateNormal<false>(without, kEndgame, 0),
            -126);
    }

    TEST(EvaluateCrazyhouse, HandsCountWithTheCrowdedHandPenalty)
    {
        const Position pos = loaded(kStartWhite);
        // Entries are filled from index 1, index 0 stays 0, and the zeros after the last man add
        // nothing.
        int noHand[32] = {};
        int three[32] = { 0, 1, 1, 1 };
        int four[32] = { 0, 1, 1, 1, 1 };
        int base = evaluateCrazyhouse(pos, noHand, noHand, 0);
        // Each man of code 1 is worth 125, and the penalty grows with the size of the hand: three
        // give 375 - 10 = 365 and four give 500 - 30 = 470, so the fourth adds only 105.
        EXPECT_EQ(evaluateCrazyhouse(pos, three, noHand, 0) - base, 3 * 125 - 10);
        EXPECT_EQ(evaluateCrazyhouse(pos, four, noHand, 0) - base, 4 * 125 - 30);
        // The second hand is the opponent's and counts with the opposite sign, penalty included.
        EXPECT_EQ(evaluateCrazyhouse(pos, noHand, three, 0) - base, -(3 * 125 - 10));
        // Side 2 stays at 0 even with men in hand, so the hands must not be added after that case
        // is settled.
        EXPECT_EQ(evaluateCrazyhouse(pos, three, noHand, 2), 0);
    }

    TEST(EvaluateAtomic, StartPositionIsZeroForEitherSide)
    {
        // The normal evaluation gives -13 for this placement, while the atomic one is balanced
        // here, so 0 has to hold for both sides and both colours.
        for (const char* fen : { kStartWhite, kStartBlack }) {
            const Position pos = loaded(fen);
            EXPECT_EQ(evaluateAtomic(pos, kMiddlegame, 0), 0) << fen;
            EXPECT_EQ(evaluateAtomic(pos, kMiddlegame, 1), 0) << fen;
        }
    }

    TEST(EvaluateAtomic, TouchingKingsPullTheScoreTowardsZero)
    {
        // Bare kings next to each other plus one engine pawn: without the correction the pawn's
        // value would stand; the kings touching take 100 off it.
        const Position touching = loaded("8/8/8/8/8/3k4/3K3P/8 w - - 0 1", Variant::atomic);
        // White's men are identical in both positions and only the black king moves, from d3 to
        // d6. Both are loaded as atomic because the chess reader refuses kings on neighbouring
        // squares.
        const Position apart = loaded("8/8/3k4/8/8/8/3K3P/8 w - - 0 1", Variant::atomic);
        int a = evaluateAtomic(apart, kLateEndgame, 0),
            t = evaluateAtomic(touching, kLateEndgame, 0);
        // The lower bound makes sure there is a pawn's worth of score to be pulled down; without
        // it the comparison below could hold for a position that was worth nothing.
        EXPECT_GT(a, 100);
        EXPECT_LT(t, a);
    }

    TEST(EvaluateGiveaway, LosersWithoutPawnsGainsFifteenHundred)
    {
        // White is to move, so the engine is the side without pawns and faces eight of them.
        const Position pos = loaded("4k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1");
        int score = evaluateGiveaway<true>(pos, kMiddlegame, 0);
        // The bound lies well below the bonus to leave room for the other terms, so changes to the
        // tables don't break the test.
        EXPECT_GT(score, 1000) << "the engine has no pawn left";
        // Side 1 must be the exact negation, so the bonus has to be applied before the sign is
        // chosen or mirrored for the other side.
        EXPECT_EQ(evaluateGiveaway<true>(pos, kMiddlegame, 1), -score);
    }

    // Too little material is a draw where the variant's rules say so (chess and Chess960: no pawn
    // and at most a knight or a bishop a side; giveaway: two lone bishops on squares of opposite
    // colours) and only there.
    TEST(Evaluate, MaterialDrawsScoreZeroWhereTheRulesDrawThem)
    {
        struct Row {
            const char* name;
            Variant variant;
            const char* fen;
            bool drawn;
        };
        // The rows marked false sit next to the drawn ones. A second knight, a pawn or a rook ends
        // the chess draw, and the same lone knight is no draw once the variant changes. The
        // giveaway bishops stand on d5, a light square, and d2, a dark one.
        const Row rows[] = {
            { "knight alone", Variant::chess, "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", true },
            { "bishop alone, its side not to move", Variant::chess,
                "8/8/8/4k3/8/8/3BK3/8 b - - 0 1", true },
            { "a minor man each", Variant::chess, "8/8/2n5/4k3/8/8/3BK3/8 w - - 0 1", true },
            { "bare kings", Variant::chess, "8/8/8/4k3/8/8/4K3/8 w - - 0 1", true },
            { "Chess960 knight alone", Variant::chess960, "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", true },
            { "giveaway bishops on both colours", Variant::giveaway,
                "8/8/8/3b4/8/8/3B4/8 w - - 0 1", true },
            { "two knights", Variant::chess, "8/8/8/4k3/8/8/2NNK3/8 w - - 0 1", false },
            { "a pawn", Variant::chess, "8/8/8/4k3/8/8/3PK3/8 w - - 0 1", false },
            { "a rook", Variant::chess, "8/8/8/4k3/8/8/3RK3/8 w - - 0 1", false },
            { "three-check knight alone", Variant::threeCheck, "8/8/8/4k3/8/8/3NK3/8 w - - 0 1",
                false },
            { "crazyhouse knight alone", Variant::crazyhouse, "8/8/8/4k3/8/8/3NK3/8[] w - - 0 1",
                false },
            { "atomic knight alone", Variant::atomic, "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", false },
            { "loser's knight alone", Variant::losers, "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", false },
        };
        for (const Row& row : rows) {
            const Position pos = loaded(row.fen, row.variant);
            // A material draw must not depend on the phase or on the side asked for, so each row
            // is evaluated six times. A draw test placed in only one phase's branch would fail
            // here.
            for (const GamePhase& phase : { kMiddlegame, kEndgame, kLateEndgame }) {
                for (int side : { 0, 1 }) {
                    const int score = evaluate(row.variant, pos, phase, side);
                    // Undrawn rows ask only for a score other than zero, of either sign, so they
                    // don't fix table values.
                    if (row.drawn)
                        EXPECT_EQ(score, 0) << row.name << " side " << side;
                    else
                        EXPECT_NE(score, 0) << row.name << " side " << side;
                }
            }
        }
    }

    // What the analysis showed: a lone knight or bishop scored as nearly a piece up.
    TEST(Evaluate, AnalysisOfALoneMinorManScoresADraw)
    {
        for (const char* fen :
            { "8/8/8/4k3/8/8/3NK3/8 w - - 0 1", "8/8/8/4k3/8/8/3BK3/8 w - - 0 1" }) {
            // This goes through a complete search, so the draw must also come out of the positions
            // reached below the root, not just from a direct evaluation call.
            const testing::SearchRun run = testing::prepareSearch(Variant::chess, fen, 6).run();
            EXPECT_EQ(run.result.score, 0) << fen;
        }
    }

} // namespace
} // namespace corvane::quorix
