/*
 * Reads a coordinate move by character position into a typed move, then stores that one reading
 * both as the last move and in the move list, so the two agree.
 */
#include "protocol/server_move_text.h"

#include "chess/board.h"
#include "rules/move_text.h"

namespace corvane::protocol {

namespace {

    int32_t squareOf(std::string_view file, std::string_view rank)
    {
        // Squares are numbered from a8 = 0 along each rank, so "e4" is column 4 and row 4: 4 + 8 *
        // 4 = 36.
        return chess::columnOfFile(file) + 8 * chess::rowOfRank(rank);
    }

} // namespace

std::optional<rules::Move> datagramMove(std::string_view move)
{
    if (move.size() < 4)
        return std::nullopt;
    rules::Move read;
    read.to = static_cast<int8_t>(squareOf(move.substr(2, 1), move.substr(3, 1)));
    // Tested before the from square is read, because the first two characters of "P@e4" are no
    // square.
    if (move[1] == '@') {
        const int32_t man = rules::pieceOfLetter(move[0]);
        // A letter outside pawn to queen is stored as 0, and the move is still returned.
        read.dropped = static_cast<int8_t>(
            man >= chess::piece::whitePawn && man <= chess::piece::whiteQueen ? man : 0);
        return read;
    }
    read.from = static_cast<int8_t>(squareOf(move.substr(0, 1), move.substr(1, 1)));
    // The promotion piece is kept so that replaying the list shows the piece really chosen.
    if (move.size() >= 6 && move[4] == '=') {
        const int32_t piece = rules::pieceOfLetter(move[5]);
        if (piece >= chess::piece::whiteKnight && piece <= chess::piece::whiteKing)
            read.promotion = static_cast<int8_t>(piece);
    }
    return read;
}

void recordMove(session::GameState& game, std::string_view move)
{
    const std::optional<rules::Move> read = datagramMove(move);
    if (!read)
        return;
    game.setLastMove(*read);
    game.addToMoveList(*read);
}

} // namespace corvane::protocol
