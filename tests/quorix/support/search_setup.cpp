/*
 * Builds engines ready to search and turns the move they find into coordinate text. Both
 * prepareSearch overloads end in engineFor, which applies variant, position, seed and hash size;
 * run() then searches with the stored limits.
 */
#include "quorix/support/search_setup.h"

#include "quorix/fen_position.h"
#include "quorix/rules_adapter.h"
#include "rules/move_text.h"

namespace corvane::quorix::testing {

std::string realText(const EngineMove& move, bool engineIsWhite)
{
    const auto named = namedMoveOf(move, engineIsWhite);
    return named ? rules::coordinateText(*named) : std::string();
}

std::unique_ptr<QuorixEngine> engineFor(Variant variant, const GamePosition& position)
{
    auto engine = std::make_unique<QuorixEngine>();
    engine->setVariant(variant);
    engine->setPosition(position);
    // The seed is the same for each engine built here, so a test does not depend on a seed picked
    // at run time.
    engine->setSeed(1000);
    engine->setHashSize(1);
    return engine;
}

std::unique_ptr<QuorixEngine> engineFor(Variant variant, const char* fen)
{
    // The FEN must parse for the given variant, because the result is unwrapped without a check.
    return engineFor(variant, parseFen(fen, variant).value());
}

PreparedSearch prepareSearch(Variant variant, const GamePosition& position, int depthLimit)
{
    PreparedSearch prepared;
    prepared.engine = engineFor(variant, position);
    prepared.limits.depthLimit = depthLimit;
    prepared.limits.checkExtendMode = 1;
    prepared.limits.moveBudget = 100000;
    prepared.limits.infinite = true;
    return prepared;
}

PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit)
{
    return prepareSearch(variant, parseFen(fen, variant).value(), depthLimit);
}

SearchRun PreparedSearch::run()
{
    SearchRun run;
    run.result = engine->search(limits);
    // With the outcome noMove the move is not read at all, and text stays empty.
    if (run.result.outcome != EngineOutcome::noMove)
        run.text = realText(run.result.move, engine->engineIsWhite());
    return run;
}

} // namespace corvane::quorix::testing
