/*
 * Turns clicks and drags on the explorer's board into moves and into steps through its line. The
 * first touch stores a square in from_ (-1 for none); the second plays a move or drops the
 * selection. A pawn reaching an end rank waits, with its target in promotionTo_, until a piece is
 * chosen or the choice is cancelled. After a move or a step the listener hears of the analysis
 * first, then the line, then the board.
 */
#include "openings/explorer_board_input.h"

namespace corvane::openings {

namespace {

    // Relies on the white codes forming one unbroken range from pawn to king.
    bool isWhite(int32_t code)
    {
        return code >= chess::piece::whitePawn && code <= chess::piece::whiteKing;
    }

    bool isBlack(int32_t code)
    {
        return code >= chess::piece::blackPawn && code <= chess::piece::blackKing;
    }

} // namespace

ExplorerBoardInput::ExplorerBoardInput(ExplorerGameState& game,
    const settings::SharedSettings& settings, ExplorerBoardInputListener& listener)
    : game_(game)
    , settings_(settings)
    , listener_(listener)
{
}

bool ExplorerBoardInput::takesMoves() const
{
    return !isPlaying_ && game_.resultText().empty();
}

bool ExplorerBoardInput::selectable(int square) const
{
    // The range test comes first because it guards the index into the board.
    return square >= 0 && square < 64 && game_.board()[static_cast<std::size_t>(square)] != 0
        && game_.isMoversPiece(square) && game_.hasLegalMoveFrom(square);
}

bool ExplorerBoardInput::ownPieces(int a, int b) const
{
    // The board is indexed unchecked, so both squares must be 0 to 63.
    const int32_t first = game_.board()[static_cast<std::size_t>(a)];
    const int32_t second = game_.board()[static_cast<std::size_t>(b)];
    return (isWhite(first) && isWhite(second)) || (isBlack(first) && isBlack(second));
}

void ExplorerBoardInput::touch(const ExplorerBoardHit& hit)
{
    if (promotionShown_)
        return;
    if (hit.arrow != 0) {
        arrowClicked(hit.arrow);
        return;
    }
    // Arrows are handled above this test, so the line can still be stepped through once the game
    // has a result.
    if (!takesMoves())
        return;
    const int s = hit.square;
    if (from_ < 0) {
        from_ = selectable(s) ? s : -1;
        listener_.boardChanged();
        return;
    }
    // Off the board the selection stays.
    if (s < 0) {
        listener_.boardChanged();
        return;
    }
    const int from = from_;
    // Touching another piece of the same side only drops the selection; a further touch is needed
    // to select that piece.
    if (s == from || ownPieces(from, s) || !game_.isLegalMove(from, s)) {
        clearSelection();
        return;
    }
    const int32_t piece = game_.board()[static_cast<std::size_t>(from)];
    const bool pawn = piece == chess::piece::whitePawn || piece == chess::piece::blackPawn;
    // Squares 0 to 7 and 56 to 63 are the two end ranks. from_ stays set here, since
    // promotionChosen needs it.
    if (pawn && (s <= 7 || s >= 56)) {
        promotionShown_ = true;
        promotionTo_ = s;
        if (settings_.gameSounds())
            listener_.playSound("move");
        listener_.promotionRequested(from, s, piece == chess::piece::blackPawn);
        listener_.boardChanged();
        return;
    }
    from_ = -1;
    sendMove(from, s, "");
}

bool ExplorerBoardInput::dragStarted(const ExplorerBoardHit& hit)
{
    touch(hit);
    // A press off the board keeps an earlier selection, but its square differs from from_, so no
    // drag starts.
    return hit.arrow == 0 && from_ >= 0 && from_ == hit.square && !isPlaying_;
}

void ExplorerBoardInput::dragEnded(const ExplorerBoardHit& hit)
{
    if (from_ < 0)
        return;
    // The drop acts as the second touch and plays the move if it is legal.
    touch(hit);
    // A drop beside the board, or back where the piece came from, puts it back.
    if (!promotionShown_ && !isPlaying_ && from_ >= 0)
        clearSelection();
}

void ExplorerBoardInput::clearSelection()
{
    from_ = -1;
    listener_.boardChanged();
}

void ExplorerBoardInput::arrowClicked(int arrow)
{
    if (promotionShown_)
        return;
    // A selection belongs to the position being left, so it goes before the step.
    from_ = -1;
    switch (arrow) {
    case 1:
        game_.stepToStart();
        listener_.analysisChanged(AnalysisChange::Stop, {});
        break;
    case 2:
        game_.stepBack();
        listener_.analysisChanged(AnalysisChange::Line, {});
        break;
    case 3:
        // The next move is read before stepForward changes the place in the line; at the end of
        // the line there is none to report.
        if (game_.scrollMoveTop() < game_.moveTop()) {
            listener_.analysisChanged(AnalysisChange::Move,
                game_.moveList()[static_cast<std::size_t>(game_.scrollMoveTop())]);
        }
        if (game_.stepForward() && settings_.gameSounds())
            listener_.playSound("move");
        break;
    case 4:
        game_.stepToEnd();
        listener_.analysisChanged(AnalysisChange::Line, {});
        break;
    default:
        return;
    }
    listener_.lineChanged();
    listener_.boardChanged();
}

void ExplorerBoardInput::promotionChosen(std::string_view suffix)
{
    if (!promotionShown_)
        return;
    // Copied before the state is cleared. With promotionShown_ already false, the
    // promotionCancelled call inside sendMove does nothing, and the listener hears of the closing
    // once.
    const int from = from_;
    const int to = promotionTo_;
    promotionShown_ = false;
    promotionTo_ = -1;
    from_ = -1;
    listener_.promotionClosed();
    sendMove(from, to, suffix);
}

void ExplorerBoardInput::promotionCancelled()
{
    if (!promotionShown_)
        return;
    promotionShown_ = false;
    promotionTo_ = -1;
    from_ = -1;
    listener_.promotionClosed();
    listener_.boardChanged();
}

bool ExplorerBoardInput::sendMove(int from, int to, std::string_view promotion)
{
    // A move from elsewhere leaves no half-made move behind on the board.
    promotionCancelled();
    // A refused move only redraws the board; analysis and line are left alone.
    if (!game_.sendMove(from, to, promotion)) {
        listener_.boardChanged();
        return false;
    }
    from_ = -1;
    // Read after the game has accepted the move, which is then the last in the list.
    listener_.analysisChanged(AnalysisChange::Move, game_.moveList().back());
    if (settings_.gameSounds())
        listener_.playSound("move");
    listener_.lineChanged();
    listener_.boardChanged();
    return true;
}

} // namespace corvane::openings
