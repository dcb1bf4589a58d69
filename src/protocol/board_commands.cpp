/*
 * Turns a move or drop into the line the server board accepts. The overload taking a rules::Move
 * picks between the two forms, and both check their squares and piece codes first. An empty string
 * stands for a line that can't be formed, so callers must test for it before sending.
 */
#include "protocol/board_commands.h"

#include "chess/board.h"
#include "rules/position.h"

#include <optional>
#include <string_view>

namespace corvane::protocol {

namespace {

    constexpr std::string_view kPrefix = "multi ";

    // "=N" to "=K" for a knight to a king, empty for none; none for any other code.
    std::optional<std::string> promotionSuffix(int32_t promotion)
    {
        // An empty string here means a move without promotion; std::nullopt means a bad code, and
        // moveCommand tells the two apart.
        if (promotion == chess::piece::empty)
            return std::string();
        if (promotion < chess::piece::whiteKnight || promotion > chess::piece::whiteKing)
            return std::nullopt;
        return std::string { '=', chess::pieceLetter(promotion) };
    }

    // Upper case for White, lower case for Black, as the server reads drops.
    char dropLetter(int32_t pieceCode)
    {
        constexpr std::string_view kLetters = "PNBRQ";
        if (pieceCode >= chess::piece::whitePawn && pieceCode <= chess::piece::whiteQueen)
            return kLetters[static_cast<std::size_t>(pieceCode - chess::piece::whitePawn)];
        // Black's codes run in the same order as White's, so one letter table serves both. Code 8
        // minus blackPawn 7 is index 1, 'N', and the shift by 'a' - 'A' makes it 'n'.
        if (pieceCode >= chess::piece::blackPawn && pieceCode <= chess::piece::blackQueen)
            return static_cast<char>(
                kLetters[static_cast<std::size_t>(pieceCode - chess::piece::blackPawn)] + 'a'
                - 'A');
        // Kings and unknown codes end here; dropCommand takes the null character as a refusal.
        return '\0';
    }

} // namespace

std::string moveCommand(int32_t from, int32_t to, int32_t promotion)
{
    const std::string fromName = chess::squareName(from);
    const std::string toName = chess::squareName(to);
    const auto suffix = promotionSuffix(promotion);
    if (fromName.empty() || toName.empty() || !suffix)
        return {};
    return std::string(kPrefix) + fromName + toName + *suffix;
}

std::string dropCommand(int32_t pieceCode, int32_t to)
{
    const char letter = dropLetter(pieceCode);
    const std::string toName = chess::squareName(to);
    if (letter == '\0' || toName.empty())
        return {};
    return std::string(kPrefix) + letter + "@" + toName;
}

std::string moveCommand(const rules::Move& move, bool blackHand)
{
    // A drop has to be recognised first, because it is written from its piece and target square
    // and its from square is not used. The hand's colour picks the piece code, and through it the
    // letter's case.
    if (move.isDrop())
        return dropCommand(rules::codeOf(move.dropped, !blackHand), move.to);
    return moveCommand(move.from, move.to, move.promotion);
}

std::string examineCommand(ExamineStep step)
{
    switch (step) {
    case ExamineStep::BackwardAll:
        return "multi backward 999";
    case ExamineStep::BackwardOne:
        return "multi backward";
    case ExamineStep::ForwardOne:
        return "multi forward";
    case ExamineStep::ForwardAll:
        return "multi forward 999";
    }
    return {};
}

} // namespace corvane::protocol
