// Offline games of the engine against itself, as the play screen runs them: each side asks its own
// engine entry for the reply in its copy of the game and the game appends it. Each game opens
// with four seeded random plies, so that the games differ, and runs to its result or 300 plies.
// Prints, per game, the result and the replies the game refused (no move, or a move it does not
// list, while the engine's side had a legal move), then the totals and the time taken.
//   offline_bench [variant name] [games] [level]   (defaults: Atomic 30 3)
#include "offline/engine_entry.h"
#include "offline/offline_game.h"
#include "offline/result_decision.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

using namespace corvane;
using namespace corvane::offline;

namespace {

constexpr int kPlyCap = 300;
constexpr int kRandomPlies = 4;

struct Side {
    OfflineGame game;
    EngineEntry entry { nullptr, [](std::uint32_t) { return 0u; } };
};

struct GameOutcome {
    std::string result; // empty at the ply cap
    int plies = 0;
    int refused = 0;
    std::string firstRefusal; // the first refused reply, where it came
};

// Appends the move to both copies of the game.
void playOnBoth(Side sides[2], const std::string& text)
{
    sides[0].game.appendPly(text);
    sides[1].game.appendPly(text);
}

GameOutcome playGame(Variant variant, int level, std::uint64_t seed)
{
    Side sides[2];
    for (int i = 0; i < 2; ++i) {
        // sides[0] has a Black human, so its engine plays White.
        sides[i].game.variant = variant;
        sides[i].game.setPlayers(i == 1, true);
        sides[i].game.startNewGame([](std::uint32_t bound) { return 5u % bound; });
        sides[i].game.maxDepth = level;
        sides[i].entry.setSeed(seed + static_cast<std::uint64_t>(i));
    }
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    GameOutcome outcome;
    for (int ply = 0; ply < kPlyCap; ++ply) {
        Side& mover = sides[ply % 2];
        const rules::MoveList& legal = mover.game.legalMoves();
        if (legal.empty())
            break;
        std::string text;
        if (ply < kRandomPlies) {
            text = rules::coordinateText(mover.game.position(), legal[random() % legal.size()]);
        } else {
            const EngineReply reply = mover.entry.computeMove(mover.game, level);
            if (reply.status == EngineReply::Status::resign) {
                outcome.result = ply % 2 == 0 ? "White resigns" : "Black resigns";
                break;
            }
            if (reply.status != EngineReply::Status::move
                || !mover.game.legalMove(reply.moveText)) {
                // The play loop ends the game here: the computer forfeits.
                ++outcome.refused;
                if (outcome.firstRefusal.empty())
                    outcome.firstRefusal = "ply " + std::to_string(ply + 1) + " \"" + reply.moveText
                        + "\" in " + rules::fenText(mover.game.position());
                outcome.result = "refused";
                break;
            }
            text = reply.moveText;
        }
        playOnBoth(sides, text);
        outcome.plies = ply + 1;
        if (const std::string result = decideResult(mover.game, true); !result.empty()) {
            const std::string code = resultCodeFor(result, mover.game.playerWhite);
            outcome.result = code == "0" ? "White wins" : code == "1" ? "Black wins" : result;
            break;
        }
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    const auto variant = chess::variantNamed(argc > 1 ? argv[1] : "Atomic");
    if (!variant) {
        std::fprintf(stderr, "no variant named %s\n", argc > 1 ? argv[1] : "");
        return 2;
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 30;
    const int level = argc > 3 ? std::atoi(argv[3]) : 3;
    const auto start = std::chrono::steady_clock::now();
    int refused = 0, atCap = 0;
    for (int g = 0; g < games; ++g) {
        const GameOutcome outcome = playGame(*variant, level, 1000 + 17 * g);
        refused += outcome.refused;
        atCap += outcome.result.empty() ? 1 : 0;
        std::printf("game %2d  %3d plies  %-16s refused %d %s\n", g + 1, outcome.plies,
            outcome.result.empty() ? "(ply cap)" : outcome.result.c_str(), outcome.refused,
            outcome.firstRefusal.c_str());
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d games of %s at level %d: %d refused replies, %d at the ply cap, %.1f s\n",
        games, std::string(chess::variantName(*variant)).c_str(), level, refused, atCap, seconds);
    return refused == 0 ? 0 : 1;
}
