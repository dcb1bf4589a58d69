/*
 * Turns pick-ups, drops and arrow clicks on the board into calls on the game state, which holds
 * the line and knows the legal moves. checkMove only judges a drop and leaves the line alone; the
 * line grows in sendMove, to which makeMove passes its move on. Both sendMove and arrowClicked
 * call lineChanged last, when the game state already holds the new line, so the listener can read
 * it there.
 */
#include "openings/explorer_board_rules.h"

namespace corvane::openings {

namespace {

    using chessboard::MoveCheck;

    bool isWhite(int32_t code)
    {
        return code >= chess::piece::whitePawn && code <= chess::piece::whiteKing;
    }

    bool isBlack(int32_t code)
    {
        return code >= chess::piece::blackPawn && code <= chess::piece::blackKing;
    }

} // namespace

ExplorerBoardRules::ExplorerBoardRules(ExplorerGameState& game,
    const settings::SharedSettings& settings, ExplorerBoardListener& listener)
    : game_(game)
    , settings_(settings)
    , listener_(listener)
{
}

// pickUp, checkMove and sendMove do not ask this themselves, so a caller that must bar play asks
// it first. Stepping back clears the result and so opens the board again.
bool ExplorerBoardRules::takesMoves() const
{
    return !isPlaying_ && game_.resultText().empty();
}

bool ExplorerBoardRules::pickUp(int square)
{
    if (square < 0 || square >= 64)
        return false;
    return game_.board()[static_cast<std::size_t>(square)] != 0 && game_.isMoversPiece(square)
        && game_.hasLegalMoveFrom(square);
}

bool ExplorerBoardRules::ownPieces(int a, int b) const
{
    const int32_t first = game_.board()[static_cast<std::size_t>(a)];
    const int32_t second = game_.board()[static_cast<std::size_t>(b)];
    return (isWhite(first) && isWhite(second)) || (isBlack(first) && isBlack(second));
}

MoveCheck ExplorerBoardRules::checkMove(int from, int to)
{
    if (to < 0 || to >= 64)
        return MoveCheck::Refused;
    // Only `to` is range-checked; `from` must already be a square from 0 to 63, as it indexes the
    // board below.
    const int f = from;
    const int t = to;
    if (ownPieces(f, t) || !game_.isLegalMove(f, t))
        return MoveCheck::Refused;
    const int32_t piece = game_.board()[static_cast<std::size_t>(f)];
    const bool pawn = piece == chess::piece::whitePawn || piece == chess::piece::blackPawn;
    // A legal pawn move to squares 0 to 7 or 56 to 63 is a promotion for either colour, since
    // pawns never move backwards: e7 to e8 (12 to 4) asks for a piece, e2 to e4 (52 to 36) does
    // not.
    if (!pawn || (t > 7 && t < 56))
        return MoveCheck::Move;
    // The move sounds as the picker opens; it is made once a piece is chosen.
    if (settings_.gameSounds())
        listener_.playSound("move");
    return MoveCheck::Promotion;
}

void ExplorerBoardRules::makeMove(const rules::Move& move, bool)
{
    sendMove(move);
}

chessboard::PromotionChoices ExplorerBoardRules::promotionChoices(int from, int) const
{
    const int32_t piece = game_.board()[static_cast<std::size_t>(from)];
    return chessboard::PromotionChoices("Chess", piece == chess::piece::blackPawn);
}

bool ExplorerBoardRules::arrowClicked(int arrow)
{
    switch (arrow) {
    case 1:
        game_.stepToStart();
        listener_.analysisChanged(AnalysisChange::Stop, std::nullopt);
        break;
    case 2:
        game_.stepBack();
        listener_.analysisChanged(AnalysisChange::Line, std::nullopt);
        break;
    case 3:
        // Read before the step, while scrollMoveTop() is still the index of the next move: at ply
        // 4 of 6 that is moveList()[4], the fifth move. At the end of the line there is no such
        // entry and the analysis hears nothing.
        if (game_.scrollMoveTop() < game_.moveTop()) {
            listener_.analysisChanged(AnalysisChange::Move,
                game_.moveList()[static_cast<std::size_t>(game_.scrollMoveTop())]);
        }
        if (game_.stepForward() && settings_.gameSounds())
            listener_.playSound("move");
        break;
    case 4:
        game_.stepToEnd();
        listener_.analysisChanged(AnalysisChange::Line, std::nullopt);
        break;
    default:
        return false;
    }
    listener_.lineChanged();
    return true;
}

bool ExplorerBoardRules::sendMove(const rules::Move& move)
{
    if (!game_.sendMove(move))
        return false;
    listener_.analysisChanged(AnalysisChange::Move, game_.moveList().back());
    if (settings_.gameSounds())
        listener_.playSound("move");
    listener_.lineChanged();
    return true;
}

} // namespace corvane::openings
