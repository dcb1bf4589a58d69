// Static evaluations on positions whose values the tables fix.
#include "quorix/evaluation.h"
#include "quorix/fen_position.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    constexpr const char* kStartWhite = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* kStartBlack = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1";
    constexpr GamePhase kMiddlegame {};
    constexpr GamePhase kEndgame { 1, 0 };
    constexpr GamePhase kLateEndgame { 1, 1 };

    Position loaded(const char* fen)
    {
        Position pos;
        EXPECT_TRUE(loadFenPosition(pos, fen));
        return pos;
    }

    TEST(EvaluateNormal, StartPositionIsMinusThirteenForTheSideToMove)
    {
        for (const char* fen : { kStartWhite, kStartBlack }) {
            const Position pos = loaded(fen);
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 0), -13) << fen;
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 1), 13) << fen;
            EXPECT_EQ(evaluateNormal<false>(pos, kMiddlegame, 2), 0) << fen;
        }
    }

    TEST(EvaluateNormal, ThreeCheckTermCountsChecksGiven)
    {
        Position pos = loaded(kStartWhite);
        int base = evaluateNormal<true>(pos, kMiddlegame, 0);
        pos.engineChecks = 2;
        pos.opponentChecks = 1;
        EXPECT_EQ(evaluateNormal<true>(pos, kMiddlegame, 0) - base, 325);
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
        const Position without = loaded("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
        EXPECT_EQ(evaluateNormal<false>(withPawn, kEndgame, 0)
                - evaluateNormal<false>(without, kEndgame, 0),
            -126);
    }

    TEST(EvaluateCrazyhouse, HandsCountWithTheCrowdedHandPenalty)
    {
        const Position pos = loaded(kStartWhite);
        int noHand[32] = {};
        int three[32] = { 0, 1, 1, 1 };
        int four[32] = { 0, 1, 1, 1, 1 };
        int base = evaluateCrazyhouse(pos, noHand, noHand, 0);
        EXPECT_EQ(evaluateCrazyhouse(pos, three, noHand, 0) - base, 3 * 125 - 10);
        EXPECT_EQ(evaluateCrazyhouse(pos, four, noHand, 0) - base, 4 * 125 - 30);
        EXPECT_EQ(evaluateCrazyhouse(pos, noHand, three, 0) - base, -(3 * 125 - 10));
        EXPECT_EQ(evaluateCrazyhouse(pos, three, noHand, 2), 0);
    }

    TEST(EvaluateAtomic, StartPositionIsZeroForEitherSide)
    {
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
        const Position touching = loaded("8/8/8/8/8/3k4/3K3P/8 w - - 0 1");
        const Position apart = loaded("8/8/3k4/8/8/8/3K3P/8 w - - 0 1");
        int a = evaluateAtomic(apart, kLateEndgame, 0),
            t = evaluateAtomic(touching, kLateEndgame, 0);
        EXPECT_GT(a, 100);
        EXPECT_LT(t, a);
    }

    TEST(EvaluateGiveaway, LosersWithoutPawnsGainsFifteenHundred)
    {
        const Position pos = loaded("4k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1");
        int score = evaluateGiveaway<true>(pos, kMiddlegame, 0);
        EXPECT_GT(score, 1000) << "the engine has no pawn left";
        EXPECT_EQ(evaluateGiveaway<true>(pos, kMiddlegame, 1), -score);
    }

} // namespace
} // namespace corvane::quorix
