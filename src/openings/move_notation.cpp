#include "openings/move_notation.h"

#include "chess/fen.h"
#include "rules/san_reader.h"
#include "rules/san_writer.h"

namespace corvane::openings {

namespace {

    using namespace chess::piece;

    int32_t kindOf(int32_t code)
    {
        return code > whiteKing ? code - blackOffset : code;
    }

    // The promotion piece of a letter of either case, as its White code; 0 for others.
    int promotionOfLetter(char c)
    {
        const int32_t kind = kindOf(chess::pieceFromCharacter(c));
        return kind >= whiteKnight && kind <= whiteQueen ? kind : 0;
    }

} // namespace

std::string promotionSuffix(int pieceCode)
{
    switch (kindOf(pieceCode)) {
    case whiteKnight:
        return "=N";
    case whiteBishop:
        return "=B";
    case whiteRook:
        return "=R";
    case whiteQueen:
        return "=Q";
    default:
        return {};
    }
}

std::string coordinateText(const ExplorerMove& move)
{
    return chess::squareName(move.from) + chess::squareName(move.to)
        + promotionSuffix(move.promotion);
}

std::optional<ExplorerMove> parseCoordinateText(std::string_view text)
{
    if (text.size() != 4 && text.size() != 6)
        return std::nullopt;
    const auto from = chess::squareFromName(text.substr(0, 2));
    const auto to = chess::squareFromName(text.substr(2, 2));
    if (!from || !to)
        return std::nullopt;
    ExplorerMove move { static_cast<int8_t>(*from), static_cast<int8_t>(*to), 0 };
    if (text.size() == 6) {
        move.promotion = static_cast<int8_t>(promotionOfLetter(text[5]));
        if (text[4] != '=' || move.promotion == 0)
            return std::nullopt;
    }
    return move;
}

std::string mirroredCoordinateText(const ExplorerMove& move)
{
    return chess::squareName(63 - move.from) + chess::squareName(63 - move.to)
        + promotionSuffix(move.promotion);
}

std::string sanText(const ExplorerPosition& position, const ExplorerMove& move)
{
    const auto legal = position.ruleMove(move);
    return legal ? rules::sanText(position.rules(), *legal) : std::string();
}

std::optional<TokenMove> readMoveToken(const ExplorerPosition& position, std::string_view token)
{
    const auto move = rules::resolveMoveToken(position.rules(), token);
    if (!move)
        return std::nullopt;
    // The explorer's move keeps a promotion piece only where the token names one.
    const bool named = token.find('=') != std::string_view::npos;
    return TokenMove { *move,
        ExplorerMove { move->from, move->to, named ? move->promotion : int8_t { 0 } } };
}

std::optional<ExplorerMove> resolveMoveToken(
    const ExplorerPosition& position, std::string_view token)
{
    const auto move = readMoveToken(position, token);
    return move ? std::optional<ExplorerMove>(move->recorded) : std::nullopt;
}

} // namespace corvane::openings
