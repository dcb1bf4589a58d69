/*
 * Converts plies between their structured form and their text, in both directions. Parsing and
 * writing share the same square names and drop letters, and mirroring is built on the two: it
 * parses a text, turns the squares and writes it again.
 */
#include "offline/ply.h"

#include "chess/board.h"
#include "chess/board.h"

namespace corvane::offline {

namespace {

    constexpr char kDropLetters[] = "PNBRQ";

    std::string dropPrefix(int32_t kind)
    {
        return { kDropLetters[kind - 1], '@' };
    }

} // namespace

int32_t pieceOfLetter(char letter)
{
    switch (letter) {
    case 'P':
        return chess::piece::whitePawn;
    case 'N':
        return chess::piece::whiteKnight;
    case 'B':
        return chess::piece::whiteBishop;
    case 'R':
        return chess::piece::whiteRook;
    case 'Q':
        return chess::piece::whiteQueen;
    case 'K':
        return chess::piece::whiteKing;
    default:
        return 0;
    }
}

std::string squareText(int32_t square)
{
    if (square >= 0 && square < 64)
        return chess::squareName(square);
    // Both colours give the same prefix, since the remainder drops the colour: 103 and 108 both
    // become "B@".
    if (square > kCrazySquareOffset && square <= kCrazySquareOffset + 10)
        return dropPrefix((square - kCrazySquareOffset - 1) % 5 + 1);
    if (square <= -1 && square >= -5)
        return dropPrefix(-square);
    // The gap at -6 is the white king's code, which is no drop; -9 gives kind 3, "B@".
    if (square <= -7 && square >= -11)
        return dropPrefix(-square - chess::piece::blackOffset);
    return {};
}

std::optional<int32_t> squareOfText(std::string_view text)
{
    return chess::squareFromName(text);
}

std::optional<Ply> parsePly(std::string_view text, bool whiteToMove)
{
    Ply ply;
    if (text == "o-o" || text == "o-o-o") {
        ply.kind = Ply::Kind::castle;
        ply.kingSide = text == "o-o";
        return ply;
    }
    // Has to precede the board form, which is four characters long too.
    if (text.size() == 4 && text[1] == '@') {
        const int32_t kind = pieceOfLetter(text[0]);
        const auto to = squareOfText(text.substr(2));
        if (kind < chess::piece::whitePawn || kind > chess::piece::whiteQueen || !to)
            return std::nullopt;
        ply.kind = Ply::Kind::drop;
        // The negative sign keeps a dropped piece apart from display squares: a black knight is
        // -(2 + 6) = -8.
        ply.from = -(whiteToMove ? kind : kind + chess::piece::blackOffset);
        ply.to = *to;
        return ply;
    }
    if (text.size() != 4 && !(text.size() == 6 && text[4] == '='))
        return std::nullopt;
    const auto from = squareOfText(text.substr(0, 2));
    const auto to = squareOfText(text.substr(2, 2));
    if (!from || !to)
        return std::nullopt;
    ply.from = *from;
    ply.to = *to;
    if (text.size() == 6) {
        ply.promotion = pieceOfLetter(text[5]);
        // Rejects a pawn as well as an unknown letter, which reads as 0.
        if (ply.promotion < chess::piece::whiteKnight)
            return std::nullopt;
    }
    return ply;
}

std::string plyText(const Ply& ply)
{
    switch (ply.kind) {
    case Ply::Kind::castle:
        return ply.kingSide ? "o-o" : "o-o-o";
    case Ply::Kind::drop:
        return squareText(ply.from) + squareText(ply.to);
    case Ply::Kind::board:
        break;
    }
    std::string text = squareText(ply.from) + squareText(ply.to);
    if (ply.promotion) {
        text += '=';
        text += chess::pieceLetter(ply.promotion);
    }
    return text;
}

std::string mirroredText(std::string_view text)
{
    auto ply = parsePly(text, true);
    // The colour passed here doesn't affect the result, because a drop's text carries none.
    if (!ply || ply->kind == Ply::Kind::castle)
        return std::string(text);
    // A drop's origin is a piece code, so only its target turns. For a board move both squares do:
    // "e2e4" is 52 to 36, which becomes 11 to 27, "d7d5".
    if (ply->kind == Ply::Kind::board)
        ply->from = 63 - ply->from;
    ply->to = 63 - ply->to;
    return plyText(*ply);
}

} // namespace corvane::offline
