/*
 * Turns moves into coordinate text and such text back into moves. Reading a legal move takes two
 * stages: the text is first parsed into a move that merely names squares, a man or a castling
 * side, and legalMoveNamed then looks for it among the position's legal moves. boardMoveOfText
 * stops after the first stage, so its result may be illegal.
 */
#include "rules/move_text.h"

#include "chess/board.h"
#include "rules/move_generation.h"

#include <cctype>

namespace corvane::rules {

using namespace chess::piece;

int32_t pieceOfLetter(char letter)
{
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
    // which a plain char may hold.
    return kindOf(chess::pieceFromCharacter(
        static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))));
}

std::string coordinateText(const Position& position, const Move& move)
{
    // A Chess960 king may already stand on its castled square, which would give "g1g1", so the
    // side is written instead.
    if (move.isCastle() && position.variant == Variant::Chess960)
        return move.castle == Castle::kingSide ? "o-o" : "o-o-o";
    return coordinateText(move);
}

std::string coordinateText(const Move& move)
{
    if (move.isDrop())
        return std::string(1, chess::pieceLetter(move.dropped)) + "@" + chess::squareName(move.to);
    std::string text = chess::squareName(move.from) + chess::squareName(move.to);
    if (move.promotion != 0) {
        text += '=';
        text += chess::pieceLetter(move.promotion);
    }
    return text;
}

namespace {

    // Two square names, then nothing or a promotion piece up to `highest` (a knight at least),
    // written "=Q" or "q" in either case.
    std::optional<Move> readBoardMove(std::string_view text, int32_t highest)
    {
        if (text.size() < 4)
            return std::nullopt;
        const auto from = chess::squareFromName(text.substr(0, 2));
        const auto to = chess::squareFromName(text.substr(2, 2));
        std::string_view rest = text.substr(4);
        // A lone "=" is not stripped: it reads as piece 0, below whiteKnight, so "e7e8=" is
        // refused.
        if (rest.size() == 2 && rest[0] == '=')
            rest.remove_prefix(1);
        const int32_t promotion = rest.empty() ? 0 : pieceOfLetter(rest[0]);
        if (!from || !to || rest.size() > 1
            || (!rest.empty() && (promotion < whiteKnight || promotion > highest)))
            return std::nullopt;
        return boardMove(*from, *to, promotion);
    }

} // namespace

std::optional<Move> boardMoveOfText(std::string_view text)
{
    return readBoardMove(text, whiteQueen);
}

std::optional<Move> moveFromCoordinates(
    const Position& position, std::string_view text, const RuleOptions& options, bool defaultQueen)
{
    std::optional<Move> named;
    if (text == "o-o" || text == "o-o-o") {
        // Only the side is set; from and to stay -1, which legalMoveNamed accepts for a castle
        // alone.
        named.emplace();
        named->castle = text == "o-o" ? Castle::kingSide : Castle::queenSide;
    } else if (text.size() == 4 && text[1] == '@') {
        const auto to = chess::squareFromName(text.substr(2));
        const int32_t man = pieceOfLetter(text[0]);
        if (!to || man == 0)
            return std::nullopt;
        named.emplace();
        named->to = static_cast<int8_t>(*to);
        named->dropped = static_cast<int8_t>(man);
    } else {
        // A giveaway pawn may become a king.
        named = readBoardMove(text, whiteKing);
    }
    return named ? legalMoveNamed(position, *named, options, defaultQueen) : std::nullopt;
}

} // namespace corvane::rules
