#include "rules/move_text.h"

#include "chess/board.h"
#include "rules/move_generation.h"

#include <cctype>

namespace corvane::rules {

using namespace chess::piece;

int32_t pieceOfLetter(char letter)
{
    return kindOf(chess::pieceFromCharacter(
        static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))));
}

std::string coordinateText(const Position& position, const Move& move)
{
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

std::optional<Move> boardMoveOfText(std::string_view text)
{
    if (text.size() < 4)
        return std::nullopt;
    const auto from = chess::squareFromName(text.substr(0, 2));
    const auto to = chess::squareFromName(text.substr(2, 2));
    std::string_view rest = text.substr(4);
    if (rest.size() == 2 && rest[0] == '=')
        rest.remove_prefix(1);
    const int32_t promotion = rest.empty() ? 0 : pieceOfLetter(rest[0]);
    if (!from || !to || rest.size() > 1
        || (!rest.empty() && (promotion < whiteKnight || promotion > whiteQueen)))
        return std::nullopt;
    return boardMove(*from, *to, promotion);
}

std::optional<Move> moveFromCoordinates(
    const Position& position, std::string_view text, const RuleOptions& options, bool defaultQueen)
{
    Move named;
    if (text == "o-o" || text == "o-o-o") {
        named.castle = text == "o-o" ? Castle::kingSide : Castle::queenSide;
    } else if (text.size() == 4 && text[1] == '@') {
        const auto to = chess::squareFromName(text.substr(2));
        named.dropped = static_cast<int8_t>(pieceOfLetter(text[0]));
        if (!to || named.dropped == 0)
            return std::nullopt;
        named.to = static_cast<int8_t>(*to);
    } else {
        if (text.size() < 4)
            return std::nullopt;
        const auto from = chess::squareFromName(text.substr(0, 2));
        const auto to = chess::squareFromName(text.substr(2, 2));
        std::string_view rest = text.substr(4);
        if (rest.size() == 2 && rest[0] == '=')
            rest.remove_prefix(1);
        const int32_t promotion = rest.empty() ? 0 : pieceOfLetter(rest[0]);
        if (!from || !to || rest.size() > 1 || (!rest.empty() && promotion < whiteKnight))
            return std::nullopt;
        named = boardMove(*from, *to, promotion);
    }
    return legalMoveNamed(position, named, options, defaultQueen);
}

} // namespace corvane::rules
