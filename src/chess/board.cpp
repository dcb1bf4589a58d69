/*
 * Fills a board in the shared encoding and translates files, ranks, squares and pieces between
 * text and numbers. The functions keep no state, and input they can't translate comes back as a
 * fallback value or an empty result. squareFromName and squareName undo each other for the 64
 * squares.
 */
#include "chess/board.h"

namespace corvane::chess {

Board standardStartPosition()
{
    using namespace piece;
    // Value initialization leaves the middle squares, 16 to 47, empty.
    Board board {};
    const Board::value_type backRank[8] { whiteRook, whiteKnight, whiteBishop, whiteQueen,
        whiteKing, whiteBishop, whiteKnight, whiteRook };
    for (int column = 0; column < 8; ++column) {
        // Column 3 puts 5 + 6 = 11, a black queen, at index 3 (d8), and the white queen, 5, at 59
        // (d1).
        board[column] = backRank[column] + blackOffset;
        board[8 + column] = blackPawn;
        board[48 + column] = whitePawn;
        board[56 + column] = backRank[column];
    }
    return board;
}

int32_t columnOfFile(std::string_view file)
{
    if (file.size() != 1 || file[0] < 'a' || file[0] > 'h')
        return 0;
    return file[0] - 'a';
}

int32_t rowOfRank(std::string_view rank)
{
    if (rank.size() != 1 || rank[0] < '1' || rank[0] > '8')
        return 0;
    return '8' - rank[0];
}

std::optional<int32_t> squareFromName(std::string_view name)
{
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return std::nullopt;
    // Both characters are checked above, so the helpers' fallback 0 cannot pass for a real file or
    // rank. "e3" gives 4 + 8 * 5 = 44.
    return columnOfFile(name.substr(0, 1)) + 8 * rowOfRank(name.substr(1, 1));
}

int32_t pieceFromCharacter(char c)
{
    using namespace piece;
    switch (c) {
    case 'P':
        return whitePawn;
    case 'N':
        return whiteKnight;
    case 'B':
        return whiteBishop;
    case 'R':
        return whiteRook;
    case 'Q':
        return whiteQueen;
    case 'K':
        return whiteKing;
    case 'p':
        return blackPawn;
    case 'n':
        return blackKnight;
    case 'b':
        return blackBishop;
    case 'r':
        return blackRook;
    case 'q':
        return blackQueen;
    case 'k':
        return blackKing;
    default:
        return empty;
    }
}

char pieceLetter(int32_t code)
{
    // The leading space makes a code its own index: code 8 reads 'n'.
    static constexpr char kLetters[] = " PNBRQKpnbrqk";
    return code >= 1 && code <= 12 ? kLetters[code] : ' ';
}

std::string squareName(int32_t square)
{
    if (square < 0 || square > 63)
        return {};
    return { static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8) };
}

} // namespace corvane::chess
