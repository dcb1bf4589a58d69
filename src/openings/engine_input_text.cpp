#include "openings/engine_input_text.h"

#include "rules/move_text.h"
#include "rules/position_fen.h"
#include "text/trimmed_text.h"

namespace corvane::openings {

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return true;
    }
    return false;
}

std::optional<std::string> engineMoveText(const rules::Move& move)
{
    using namespace chess::piece;
    const bool onBoard = move.from >= 0 && move.from < 64 && move.to >= 0 && move.to < 64;
    const bool promotion = move.promotion == empty
        || (move.promotion >= whiteKnight && move.promotion <= whiteQueen);
    if (move.isDrop() || !onBoard || !promotion)
        return std::nullopt;
    return rules::coordinateText(move);
}

bool isEngineFen(std::string_view fen)
{
    if (hasControlCharacter(fen))
        return false;
    const auto words = text::blankSeparatedWords(fen);
    // Placement, side, castling and en passant at least, the two counters at most; the FEN
    // reader, reading strictly as chess, refuses bad castling letters and en-passant squares,
    // hand letters, promotion marks and check counters. Whether the men can stand so is the
    // engine's question: it answers "Illegal position".
    return words.size() >= 4 && words.size() <= 6
        && rules::readFen(fen, chess::Variant::Chess, rules::FenReading::variantFields);
}

} // namespace corvane::openings
