#include "protocol/server_move_text.h"

#include "chess/board.h"
#include "rules/move_text.h"

namespace corvane::protocol {

namespace {

    using chess::kNoSquare;

    int32_t squareOf(std::string_view file, std::string_view rank)
    {
        return chess::columnOfFile(file) + 8 * chess::rowOfRank(rank);
    }

    // The king's squares of a castle on the standard board.
    rules::Move castle(bool white, bool kingSide)
    {
        const int32_t row = white ? 56 : 0;
        constexpr int32_t kKingColumn = 4;
        rules::Move move = rules::boardMove(row + kKingColumn, row + (kingSide ? 6 : 2));
        move.castle = kingSide ? rules::Castle::kingSide : rules::Castle::queenSide;
        return move;
    }

} // namespace

std::optional<rules::Move> datagramMove(std::string_view move)
{
    if (move.size() < 4)
        return std::nullopt;
    rules::Move read;
    read.to = static_cast<int8_t>(squareOf(move.substr(2, 1), move.substr(3, 1)));
    if (move[1] == '@') {
        const int32_t man = rules::pieceOfLetter(move[0]);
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
    game.setLastMoveSquares(read->from, read->to);
    game.addToMoveList(*read);
}

std::optional<rules::Move> verboseMove(std::string_view text, bool whiteMoved)
{
    if (text == "o-o")
        return castle(whiteMoved, true);
    if (text == "o-o-o")
        return castle(whiteMoved, false);
    // "P/e2-e4": a piece letter, a slash, the from square (or "@@" for a drop), a dash and the
    // to square, then "=Q" after a promotion.
    if ((text.size() != 7 && text.size() != 9) || text[1] != '/' || text[4] != '-')
        return std::nullopt;
    const int32_t piece = rules::pieceOfLetter(text[0]);
    const std::optional<int32_t> to = chess::squareFromName(text.substr(5, 2));
    if (piece == 0 || !to)
        return std::nullopt;
    int32_t promotion = 0;
    if (text.size() == 9) {
        promotion = rules::pieceOfLetter(text[8]);
        if (text[7] != '=' || promotion <= chess::piece::whitePawn)
            return std::nullopt;
    }
    if (text.substr(2, 2) == "@@") {
        rules::Move drop;
        drop.to = static_cast<int8_t>(*to);
        drop.dropped = static_cast<int8_t>(piece);
        return promotion == 0 ? std::optional(drop) : std::nullopt;
    }
    const std::optional<int32_t> from = chess::squareFromName(text.substr(2, 2));
    if (!from)
        return std::nullopt;
    return rules::boardMove(*from, *to, promotion);
}

} // namespace corvane::protocol
