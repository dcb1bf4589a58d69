/*
 * Builds explorer positions for the tests from SAN moves or a FEN, reporting unreadable input as a
 * failed expectation that names the text.
 */
#include "openings/support/explorer_lines.h"

#include "openings/move_notation.h"

#include <gtest/gtest.h>

namespace corvane::openings::testing {

ExplorerPosition afterMoves(std::initializer_list<const char*> moves)
{
    ExplorerPosition position;
    for (const char* text : moves) {
        const auto move = resolveMoveToken(position, text);
        EXPECT_TRUE(move) << text;
        // A move that does not resolve is skipped, and later ones are tried from the position
        // before it.
        if (move)
            position.play(*move);
    }
    return position;
}

ExplorerPosition positionFromFen(const char* fen)
{
    const auto position = ExplorerPosition::fromFen(fen);
    EXPECT_TRUE(position) << fen;
    return position.value_or(ExplorerPosition());
}

} // namespace corvane::openings::testing
