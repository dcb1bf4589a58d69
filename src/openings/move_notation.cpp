#include "openings/move_notation.h"

#include "chess/fen.h"

namespace corvane::openings {

namespace {

    using namespace chess::piece;

    int32_t kindOf(int32_t code)
    {
        return code > whiteKing ? code - blackOffset : code;
    }

    int fileOf(char c)
    {
        return c >= 'a' && c <= 'h' ? c - 'a' : -1;
    }
    int rowOfRank(char c)
    {
        return c >= '1' && c <= '8' ? '8' - c : -1;
    }

    // The piece a SAN letter names ("N", "B", "R", "Q", "K"), as its White code; 0 for others.
    int32_t pieceOfLetter(char c)
    {
        return c >= 'A' && c <= 'Z' && c != 'P' ? chess::pieceFromCharacter(c) : empty;
    }

    // The promotion piece of a letter of either case, as its White code; 0 for others.
    int promotionOfLetter(char c)
    {
        const int32_t kind = kindOf(chess::pieceFromCharacter(c));
        return kind >= whiteKnight && kind <= whiteQueen ? kind : 0;
    }

    // The token without check and mate signs anywhere and without trailing "!" and "?" marks.
    std::string withoutMarks(std::string_view token)
    {
        std::string text;
        for (const char c : token) {
            if (c != '+' && c != '#')
                text.push_back(c);
        }
        while (!text.empty() && (text.back() == '!' || text.back() == '?'))
            text.pop_back();
        return text;
    }

    // The one legal move that `fits`; none when no move fits, and none when several do: an
    // ambiguous token names no move.
    template <typename Fits>
    std::optional<ExplorerMove> onlyLegal(const ExplorerPosition& position, Fits fits)
    {
        std::optional<ExplorerMove> found;
        for (const ExplorerMove& move : position.candidateMoves()) {
            if (!fits(move) || !position.leavesKingSafe(move))
                continue;
            if (found)
                return std::nullopt;
            found = move;
        }
        return found;
    }

    std::optional<ExplorerMove> castle(const ExplorerPosition& position, bool kingSide)
    {
        const int king = position.whiteToMove() ? 60 : 4;
        const int target = kingSide ? king + 2 : king - 2;
        return onlyLegal(position, [&](const ExplorerMove& m) {
            return m.from == king && m.to == target && kindOf(position.at(king)) == whiteKing;
        });
    }

    std::optional<ExplorerMove> pawnMove(const ExplorerPosition& position, std::string text)
    {
        int promotion = 0;
        if (text.size() >= 3 && text[text.size() - 2] == '=') {
            promotion = promotionOfLetter(text.back());
            text.resize(text.size() - 2);
        }
        const auto withPromotion = [promotion](std::optional<ExplorerMove> move) {
            if (move)
                move->promotion = static_cast<int8_t>(promotion);
            return move;
        };
        const auto isPawn = [&](int square) { return kindOf(position.at(square)) == whitePawn; };

        const std::size_t x = text.find('x');
        if (x == std::string::npos) {
            if (text.size() == 4) {
                const auto from = chess::squareFromName(std::string_view(text).substr(0, 2));
                const auto to = chess::squareFromName(std::string_view(text).substr(2, 2));
                if (!from || !to)
                    return std::nullopt;
                return withPromotion(onlyLegal(position,
                    [&](const ExplorerMove& m) { return m.from == *from && m.to == *to; }));
            }
            const auto to = chess::squareFromName(text);
            if (!to)
                return std::nullopt;
            return withPromotion(onlyLegal(position, [&](const ExplorerMove& m) {
                return m.to == *to && isPawn(m.from) && m.from % 8 == *to % 8;
            }));
        }
        const std::string_view left = std::string_view(text).substr(0, x);
        const std::string_view right = std::string_view(text).substr(x + 1);
        if (left.size() != 1 || fileOf(left[0]) < 0)
            return std::nullopt;
        const int fromFile = fileOf(left[0]);
        if (right.size() == 2) {
            const auto to = chess::squareFromName(right);
            if (!to || (*to % 8 - fromFile != 1 && fromFile - *to % 8 != 1))
                return std::nullopt;
            return withPromotion(onlyLegal(position, [&](const ExplorerMove& m) {
                return m.to == *to && isPawn(m.from) && m.from % 8 == fromFile;
            }));
        }
        const int toFile = right.size() == 1 ? fileOf(right[0]) : -1;
        if (toFile < 0 || (toFile - fromFile != 1 && fromFile - toFile != 1))
            return std::nullopt;
        return withPromotion(onlyLegal(position, [&](const ExplorerMove& m) {
            return isPawn(m.from) && m.from % 8 == fromFile && m.to % 8 == toFile;
        }));
    }

    std::string disambiguation(const ExplorerPosition& position, const ExplorerMove& move)
    {
        const int32_t piece = position.at(move.from);
        bool rival = false;
        bool sameFile = false;
        bool sameRow = false;
        for (const ExplorerMove& other : position.candidateMoves()) {
            if (other.to != move.to || other.from == move.from || position.at(other.from) != piece
                || !position.leavesKingSafe(other))
                continue;
            rival = true;
            sameFile = sameFile || other.from % 8 == move.from % 8;
            sameRow = sameRow || other.from / 8 == move.from / 8;
        }
        const std::string square = chess::squareName(move.from);
        if (!rival)
            return {};
        if (!sameFile)
            return square.substr(0, 1);
        if (!sameRow)
            return square.substr(1, 1);
        return square;
    }

    std::optional<ExplorerMove> pieceMove(const ExplorerPosition& position, std::string_view text)
    {
        const int32_t kind = pieceOfLetter(text[0]);
        std::string_view hint;
        std::string_view target;
        if (const std::size_t x = text.find('x'); x != std::string_view::npos) {
            hint = text.substr(1, x - 1);
            target = text.substr(x + 1);
        } else if (text.size() >= 3) {
            hint = text.substr(1, text.size() - 3);
            target = text.substr(text.size() - 2);
        }
        const auto to = chess::squareFromName(target);
        if (!to || hint.size() > 2)
            return std::nullopt;
        int hintFile = -1;
        int hintRow = -1;
        if (hint.size() == 2) {
            hintFile = fileOf(hint[0]);
            hintRow = rowOfRank(hint[1]);
            if (hintFile < 0 || hintRow < 0)
                return std::nullopt;
        } else if (hint.size() == 1) {
            hintFile = fileOf(hint[0]);
            hintRow = rowOfRank(hint[0]);
            if (hintFile < 0 && hintRow < 0)
                return std::nullopt;
        }
        const auto move = onlyLegal(position, [&](const ExplorerMove& m) {
            return m.to == *to && kindOf(position.at(m.from)) == kind
                && (hintFile < 0 || m.from % 8 == hintFile)
                && (hintRow < 0 || m.from / 8 == hintRow);
        });
        // The whole origin square is read only where neither its file nor its rank would do.
        if (move && hint.size() == 2 && disambiguation(position, *move).size() != 2)
            return std::nullopt;
        return move;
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
    const int32_t kind = kindOf(position.at(move.from));
    std::string text;
    if (kind == whiteKing && (move.to - move.from == 2 || move.from - move.to == 2)) {
        text = move.to > move.from ? "O-O" : "O-O-O";
    } else if (kind == whitePawn) {
        if (move.from % 8 != move.to % 8)
            text = chess::squareName(move.from).substr(0, 1) + "x";
        text += chess::squareName(move.to);
        if (move.to < 8 || move.to > 55)
            text += promotionSuffix(move.promotion == 0 ? whiteQueen : move.promotion);
    } else {
        text = std::string(1, chess::pieceLetter(kind)) + disambiguation(position, move);
        if (position.at(move.to) != empty)
            text += "x";
        text += chess::squareName(move.to);
    }
    ExplorerPosition after = position;
    after.play(move);
    if (after.inCheck())
        text += after.legalMoves().empty() ? "#" : "+";
    return text;
}

std::optional<ExplorerMove> resolveMoveToken(
    const ExplorerPosition& position, std::string_view token)
{
    const std::string text = withoutMarks(token);
    if (text == "O-O" || text == "o-o" || text == "0-0")
        return castle(position, true);
    if (text == "O-O-O" || text == "o-o-o" || text == "0-0-0")
        return castle(position, false);
    if (text.size() < 2)
        return std::nullopt;
    if (fileOf(text[0]) >= 0)
        return pawnMove(position, text);
    if (pieceOfLetter(text[0]) != empty)
        return pieceMove(position, text);
    return std::nullopt;
}

} // namespace corvane::openings
