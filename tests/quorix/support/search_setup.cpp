#include "quorix/support/search_setup.h"

namespace corvane::quorix::testing {

PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit)
{
    PreparedSearch prepared;
    QuorixEngine& e = *prepared.engine;
    parseFen(fen, prepared.position);
    e.setVariant(variant);
    e.pos.engineIsWhite = prepared.position.whiteToMove ? 1 : 0;
    e.pos.setCastleSquares(prepared.position.castleRights);
    e.depthLimit = depthLimit;
    e.checkExtendMode = 1;
    e.moveBudget = 100000;
    e.keySeedOverride = 1000;
    e.setQuorixHash(1);
    return prepared;
}

SearchRun PreparedSearch::run()
{
    char buffer[5] = {};
    SearchRun result;
    result.score = engine->findEngineMove(position.game, buffer);
    result.text = buffer;
    result.outcome = engine->outcome;
    return result;
}

} // namespace corvane::quorix::testing
