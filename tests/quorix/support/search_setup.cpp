#include "quorix/support/search_setup.h"

#include "quorix/fen_position.h"

namespace corvane::quorix::testing {

PreparedSearch prepareSearch(Variant variant, const GamePosition& position, int depthLimit)
{
    PreparedSearch prepared;
    QuorixEngine& e = *prepared.engine;
    e.setVariant(variant);
    e.setPosition(position);
    e.setSeed(1000);
    e.setHashSize(1);
    prepared.limits.depthLimit = depthLimit;
    prepared.limits.checkExtendMode = 1;
    prepared.limits.moveBudget = 100000;
    return prepared;
}

PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit)
{
    return prepareSearch(variant, parseFen(fen).value(), depthLimit);
}

SearchRun PreparedSearch::run()
{
    SearchRun run;
    run.result = engine->search(limits);
    if (run.result.outcome != EngineOutcome::noMove)
        run.text = displayText(run.result.move);
    return run;
}

} // namespace corvane::quorix::testing
