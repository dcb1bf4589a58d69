#include "openings/move_notation.h"

#include "rules/move_text.h"
#include "rules/san_reader.h"
#include "rules/san_writer.h"

namespace corvane::openings {

namespace {

    rules::Move ruleMoveOf(const ExplorerMove& move)
    {
        return rules::boardMove(move.from, move.to, move.promotion);
    }

} // namespace

std::string promotionSuffix(int pieceCode)
{
    const int32_t kind = rules::kindOf(pieceCode);
    if (kind < chess::piece::whiteKnight || kind > chess::piece::whiteQueen)
        return {};
    return rules::coordinateText(ruleMoveOf({ 0, 0, static_cast<int8_t>(kind) })).substr(4);
}

std::string coordinateText(const ExplorerMove& move)
{
    return rules::coordinateText(ruleMoveOf(move));
}

std::optional<ExplorerMove> parseCoordinateText(std::string_view text)
{
    const auto move = rules::boardMoveOfText(text);
    if (!move)
        return std::nullopt;
    return ExplorerMove { move->from, move->to, move->promotion };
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
