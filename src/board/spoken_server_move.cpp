#include "board/spoken_server_move.h"

#include "chessboard/spoken_move.h"

#include <array>

namespace corvane::board {

std::string spokenServerMove(std::string_view move)
{
    // The server board's words: "check", castling in every form, Black's move number as sent.
    static constexpr std::array<chessboard::SpokenForm, 6> kCastles { {
        { "o-o-o", "Queen side castle" },
        { "O-O-O", "Queen side castle" },
        { "0-0-0", "Queen side castle" },
        { "o-o", "King side castle" },
        { "O-O", "King side castle" },
        { "0-0", "King side castle" },
    } };
    static constexpr chessboard::MoveWords kWords { false, "A File", kCastles, true };
    return chessboard::spokenMove(move, kWords);
}

} // namespace corvane::board
