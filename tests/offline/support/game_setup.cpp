/*
 * Puts an offline game into a known position and feeds it moves by their real square names, so
 * that tests need not deal with a turned board. Moves go through the game's own legality check
 * before they are appended.
 */
#include "offline/support/game_setup.h"
#include "chessboard/board_orientation.h"

#include "offline/offline_board_rules.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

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

bool appendText(OfflineGame& game, std::string_view text)
{
    const auto move = game.legalMove(text);
    // An unmatched text leaves move empty, and the short circuit then keeps appendPly from
    // running.
    return move && game.appendPly(*move);
}

int playReal(OfflineGame& game, const std::vector<std::string>& plies)
{
    int accepted = 0;
    for (const std::string& ply : plies) {
        // Later plies assume this one was played, so from the opening position e2e4, e2e4, g1f3
        // returns 1.
        if (!appendText(game, ply))
            break;
        ++accepted;
    }
    return accepted;
}

int32_t displaySquare(const OfflineGame& game, const char* name)
{
    return chessboard::displaySquare(*chess::squareFromName(name), game.flipped());
}

std::vector<std::string> legalTexts(const OfflineGame& game)
{
    std::vector<std::string> texts;
    for (const rules::Move& move : game.legalMoves()) {
        // The board shows a promotion once; its text names the queen.
        if (move.promotion == 0 || move.promotion == chess::piece::whiteQueen)
            texts.push_back(rules::coordinateText(game.position(), move));
    }
    return texts;
}

} // namespace corvane::offline::testing
