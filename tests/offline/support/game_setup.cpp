#include "offline/support/game_setup.h"

#include "rules/position_fen.h"
#include "offline/ply.h"

namespace corvane::offline::testing {

OfflineGame gameFrom(const char* placement, Variant variant, bool playerWhite)
{
    OfflineGame game;
    game.variant = variant;
    game.playerWhite = playerWhite;
    game.fenBoard = rules::readFen(placement)->board;
    game.useFenBoard = true;
    game.truncateMoves(0);
    game.reloadMovesFromMoveList();
    return game;
}

int playReal(OfflineGame& game, const std::vector<std::string>& plies)
{
    int accepted = 0;
    for (const std::string& ply : plies) {
        const std::string display = game.playerWhite ? ply : mirroredText(ply);
        if (!game.appendPly(display))
            break;
        ++accepted;
    }
    return accepted;
}

int32_t displaySquare(const OfflineGame& game, const char* name)
{
    const int32_t square = *chess::squareFromName(name);
    return game.playerWhite ? square : 63 - square;
}

std::vector<std::string> legalTexts(const OfflineGame& game)
{
    std::vector<std::string> texts;
    for (const LegalMove& move : game.legalMoves()) {
        const std::string text = game.moveText(move);
        texts.push_back(game.playerWhite ? text : mirroredText(text));
    }
    return texts;
}

} // namespace corvane::offline::testing
