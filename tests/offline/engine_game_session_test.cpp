// The engine plays both sides of a game at level 1 in every variant: each reply must be legal
// in the game, and the game must end with a result before the ply cap.
#include "offline/engine_entry.h"

#include "offline/offline_game.h"
#include "offline/result_decision.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    constexpr int kPlyCap = 300;

    struct Side {
        // The engine plays the colour that is not the record's human colour.
        OfflineGame game;
        EngineEntry entry { nullptr, [](std::uint32_t) { return 0u; } };
    };

    // Plays the game out; returns the result text (empty when the cap was reached).
    std::string playOut(Variant variant, std::uint64_t seed)
    {
        Side sides[2];
        for (int i = 0; i < 2; ++i) {
            sides[i].game.variant = variant;
            sides[i].game.setPlayers(i == 1, true);
            sides[i].game.startNewGame([](std::uint32_t bound) { return 5u % bound; });
            sides[i].entry.setSeed(seed + static_cast<std::uint64_t>(i));
        }
        for (int ply = 0; ply < kPlyCap; ++ply) {
            // sides[0] has a Black human, so its engine plays White.
            Side& mover = sides[ply % 2];
            Side& other = sides[1 - ply % 2];
            EXPECT_EQ(mover.game.position(), other.game.position()) << "ply " << ply;
            const EngineReply reply = mover.entry.computeMove(mover.game, 1);
            if (reply.status == EngineReply::Status::resign)
                return "resigned";
            EXPECT_EQ(reply.status, EngineReply::Status::move)
                << chess::variantName(variant) << " ply " << ply;
            if (reply.status != EngineReply::Status::move)
                return {};
            EXPECT_EQ(applyEngineReply(mover.game, reply), AppliedReply::appended)
                << chess::variantName(variant) << " ply " << ply << " " << reply.moveText;
            EXPECT_TRUE(other.game.appendPly(reply.moveText))
                << chess::variantName(variant) << " ply " << ply << " " << reply.moveText;
            const GameResult result = decideResult(mover.game, true);
            if (result != GameResult::None) {
                EXPECT_NE(decideResult(other.game, false), GameResult::None);
                return std::string(resultText(result));
            }
        }
        return {};
    }

    TEST(EngineGameSession, EveryVariantEndsWithAResult)
    {
        for (const chess::VariantInfo& info : chess::kVariants) {
            const std::string result = playOut(info.variant, 11);
            EXPECT_FALSE(result.empty()) << info.name << " reached the ply cap";
        }
    }

} // namespace
} // namespace corvane::offline
