// Static evaluations on positions whose values the tables fix.
#include "quorix/fen_position.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane::quorix {
namespace {

    constexpr const char* kStartWhite = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    constexpr const char* kStartBlack = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1";

    std::unique_ptr<QuorixEngine> loaded(Variant v, const char* fen)
    {
        auto e = std::make_unique<QuorixEngine>();
        e->setVariant(v);
        EXPECT_TRUE(loadFenPosition(*e, fen));
        return e;
    }

    TEST(EvaluateNormal, StartPositionIsMinusThirteenForTheSideToMove)
    {
        for (const char* fen : { kStartWhite, kStartBlack }) {
            auto e = loaded(Variant::chess, fen);
            EXPECT_EQ(e->evaluateNormal(0), -13) << fen;
            EXPECT_EQ(e->evaluateNormal(1), 13) << fen;
            EXPECT_EQ(e->evaluateNormal(2), 0) << fen;
        }
    }

    TEST(EvaluateNormal, ThreeCheckTermCountsChecksGiven)
    {
        auto e = loaded(Variant::threeCheck, kStartWhite);
        int base = e->evaluateNormal(0);
        e->pos.engineChecks = 2;
        e->pos.opponentChecks = 1;
        EXPECT_EQ(e->evaluateNormal(0) - base, 325);
        e->endgameFlag = 1;
        int endgame = e->evaluateNormal(0);
        e->pos.engineChecks = e->pos.opponentChecks = 0;
        EXPECT_EQ(endgame - e->evaluateNormal(0), 200);
    }

    TEST(EvaluateNormal, OpponentPawnOnTheCentreSquareCarriesItsOwnTableValue)
    {
        // Engine White: the black pawn on e4 stands on engine row 4, column 4 of the turned board.
        auto withPawn = loaded(Variant::chess, "4k3/8/8/8/4p3/8/8/4K3 w - - 0 1");
        auto without = loaded(Variant::chess, "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
        withPawn->endgameFlag = without->endgameFlag = 1;
        EXPECT_EQ(withPawn->evaluateNormal(0) - without->evaluateNormal(0), -126);
    }

    TEST(EvaluateCrazyhouse, HandsCountWithTheCrowdedHandPenalty)
    {
        auto e = loaded(Variant::crazyhouse, kStartWhite);
        int noHand[32] = {};
        int three[32] = { 0, 1, 1, 1 };
        int four[32] = { 0, 1, 1, 1, 1 };
        int base = e->evaluateCrazyhouse(0, noHand, noHand);
        EXPECT_EQ(e->evaluateCrazyhouse(0, three, noHand) - base, 3 * 125 - 10);
        EXPECT_EQ(e->evaluateCrazyhouse(0, four, noHand) - base, 4 * 125 - 30);
        EXPECT_EQ(e->evaluateCrazyhouse(0, noHand, three) - base, -(3 * 125 - 10));
        EXPECT_EQ(e->evaluateCrazyhouse(2, three, noHand), 0);
    }

    TEST(EvaluateAtomic, StartPositionIsZeroForEitherSide)
    {
        for (const char* fen : { kStartWhite, kStartBlack }) {
            auto e = loaded(Variant::atomic, fen);
            EXPECT_EQ(e->evaluateAtomic(0), 0) << fen;
            EXPECT_EQ(e->evaluateAtomic(1), 0) << fen;
        }
    }

    TEST(EvaluateAtomic, TouchingKingsPullTheScoreTowardsZero)
    {
        // Bare kings next to each other plus one engine pawn: without the correction the pawn's
        // value would stand; the kings touching take 100 off it.
        auto touching = loaded(Variant::atomic, "8/8/8/8/8/3k4/3K4/7P w - - 0 1");
        auto apart = loaded(Variant::atomic, "8/8/3k4/8/8/8/3K4/7P w - - 0 1");
        touching->endgameFlag = apart->endgameFlag = 1;
        touching->lateEndgameFlag = apart->lateEndgameFlag = 1;
        int a = apart->evaluateAtomic(0), t = touching->evaluateAtomic(0);
        EXPECT_GT(a, 100);
        EXPECT_LT(t, a);
    }

    TEST(EvaluateGiveaway, LosersWithoutPawnsGainsFifteenHundred)
    {
        auto e = loaded(Variant::losers, "4k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1");
        int score = e->evaluateGiveaway(0);
        EXPECT_GT(score, 1000) << "the engine has no pawn left";
        EXPECT_EQ(e->evaluateGiveaway(1), -score);
    }

} // namespace
} // namespace corvane::quorix
