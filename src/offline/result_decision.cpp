#include "offline/result_decision.h"

#include "offline/attack_test.h"
#include "offline/offline_game.h"

namespace corvane::offline {

using namespace chess::piece;

namespace {

    bool hasPieceOtherThanKing(const Board& board, bool white)
    {
        for (int32_t code : board) {
            if (code != empty && !isKing(code) && isWhitePiece(code) == white)
                return true;
        }
        return false;
    }

    bool hasAnyPiece(const Board& board, bool white)
    {
        for (int32_t code : board) {
            if (code != empty && isWhitePiece(code) == white)
                return true;
        }
        return false;
    }

    std::string commonDraws(const OfflineGame& game)
    {
        if (game.checkForRepDrawResult())
            return "Draw/Rep";
        if (game.fiftyMoveCounter() >= 100)
            return "Draw/50";
        return {};
    }

    std::string mateOrStalemate(const OfflineGame& game, const std::string& moverWins)
    {
        switch (checkLegalMovesResult(game)) {
        case LegalMovesState::stalemate:
            return "Stalemate";
        case LegalMovesState::checkmate:
            return moverWins;
        case LegalMovesState::someMove:
            break;
        }
        return {};
    }

} // namespace

std::string winText(bool playerWins, bool enginePlay)
{
    if (playerWins)
        return "Player Wins";
    return enginePlay ? "Quorix Wins" : "Player2 Wins";
}

LegalMovesState checkLegalMovesResult(const OfflineGame& game)
{
    if (!game.legalMoves().empty())
        return LegalMovesState::someMove;
    const int32_t king = findPiece(game.board(), game.whiteToMove() ? whiteKing : blackKing);
    if (king == kNoSquare)
        return LegalMovesState::someMove;
    return isKingAttacked(game.board(), king, game.playerWhite) ? LegalMovesState::checkmate
                                                                : LegalMovesState::stalemate;
}

std::string decideResult(const OfflineGame& game, bool opponentMoved)
{
    const Board& board = game.board();
    const bool moverWhite = !game.whiteToMove();
    const std::string moverWins = winText(!opponentMoved, game.enginePlay);
    const std::string otherWins = winText(opponentMoved, game.enginePlay);
    std::string result;
    switch (game.variant) {
    case Variant::Atomic:
        if (findPiece(board, moverWhite ? blackKing : whiteKing) == kNoSquare)
            return moverWins;
        if (findPiece(board, moverWhite ? whiteKing : blackKing) == kNoSquare)
            return otherWins;
        // Without a legal move the game cannot go on: a draw rather than a stuck board.
        if (game.legalMoves().empty())
            return "Stalemate";
        break;
    case Variant::ThreeChecks:
        result = mateOrStalemate(game, moverWins);
        if (!result.empty())
            return result;
        if ((moverWhite ? game.position().whiteChecks : game.position().blackChecks) >= 3)
            return moverWins;
        break;
    case Variant::Losers:
        if (!hasPieceOtherThanKing(board, moverWhite))
            return moverWins;
        if (!hasPieceOtherThanKing(board, !moverWhite)
            || checkLegalMovesResult(game) != LegalMovesState::someMove)
            return otherWins;
        break;
    case Variant::Giveaway:
        if (!hasAnyPiece(board, moverWhite))
            return moverWins;
        if (!hasAnyPiece(board, !moverWhite))
            return otherWins;
        if (game.checkForInsufficientDraw())
            return "Draw/Material";
        if (game.legalMoves().empty())
            return otherWins;
        break;
    case Variant::Crazyhouse:
        result = mateOrStalemate(game, moverWins);
        if (!result.empty())
            return result;
        break;
    case Variant::Chess:
    case Variant::Chess960:
        result = mateOrStalemate(game, moverWins);
        if (!result.empty())
            return result;
        if (game.checkForInsufficientDraw())
            return "Draw/Material";
        break;
    }
    return commonDraws(game);
}

std::string resultCodeFor(std::string_view resultText, bool playerWhite)
{
    const auto endsWith = [&](std::string_view tail) {
        return resultText.size() >= tail.size()
            && resultText.substr(resultText.size() - tail.size()) == tail;
    };
    if (endsWith("Wins")) {
        const bool whiteWon = (resultText.rfind("Player Wins", 0) == 0) == playerWhite;
        return whiteWon ? "0" : "1";
    }
    if (resultText.rfind("Stalemate", 0) == 0 || resultText.rfind("Draw", 0) == 0)
        return "2";
    return "*";
}

bool finishGame(OfflineGame& game, std::string_view resultText)
{
    if (game.resultCode != "*")
        return false;
    game.gameNumber = std::string(resultText);
    game.resultCode = resultCodeFor(resultText, game.playerWhite);
    return true;
}

} // namespace corvane::offline
