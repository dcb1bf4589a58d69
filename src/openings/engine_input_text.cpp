#include "openings/engine_input_text.h"

#include "chess/fen.h"
#include "openings/move_notation.h"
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

bool isEngineMoveText(std::string_view move)
{
    // The explorer's reader takes exactly the two squares and an optional "=Q"-style suffix.
    return parseCoordinateText(move).has_value();
}

bool isEngineFen(std::string_view fen)
{
    if (hasControlCharacter(fen))
        return false;
    const std::size_t fields = text::blankSeparatedWords(fen).size();
    // Placement, side, castling and en passant at least, the two counters at most; the FEN
    // reader refuses bad castling letters and en-passant squares.
    const auto position = chess::parseFen(fen);
    return fields >= 4 && fields <= 6 && position && position->hand.empty();
}

} // namespace corvane::openings
