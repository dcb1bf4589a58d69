#include "xboard/analysis_position.h"

#include "chess/fen.h"
#include "openings/move_notation.h"

#include <algorithm>

namespace corvane::xboard {

void AnalysisPosition::reset()
{
    *this = AnalysisPosition();
}

bool AnalysisPosition::setBoard(std::string_view fen)
{
    const auto parsed = chess::parseFen(fen);
    if (!parsed)
        return false;
    const auto position = openings::ExplorerPosition::fromFen(*parsed);
    if (!position)
        return false;
    position_ = *position;
    fullmoveNumber_ = std::max(parsed->fullmoveNumber, 1);
    return true;
}

bool AnalysisPosition::play(std::string_view coordinateMove)
{
    const auto move = openings::parseCoordinateText(coordinateMove);
    if (!move || !position_.isLegal(*move))
        return false;
    if (!position_.whiteToMove())
        ++fullmoveNumber_;
    position_.play(*move);
    return true;
}

std::string AnalysisPosition::fenText() const
{
    chess::FenPosition fen;
    fen.board = position_.board();
    fen.whiteToMove = position_.whiteToMove();
    const auto& rights = position_.castling();
    fen.castling.clear();
    if (rights.whiteKingSide)
        fen.castling += 'K';
    if (rights.whiteQueenSide)
        fen.castling += 'Q';
    if (rights.blackKingSide)
        fen.castling += 'k';
    if (rights.blackQueenSide)
        fen.castling += 'q';
    if (fen.castling.empty())
        fen.castling = "-";
    fen.enPassant = position_.enPassantSquare();
    fen.halfmoveClock = position_.fiftyMoveCounter();
    fen.fullmoveNumber = fullmoveNumber_;
    return chess::fenText(fen);
}

} // namespace corvane::xboard
