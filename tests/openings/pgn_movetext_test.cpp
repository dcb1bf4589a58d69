/*
 * Checks the step that turns movetext into move tokens by its text alone: no board is involved, so
 * nothing here says whether a move is legal. Comments, variations, glyphs, results, move numbers
 * and en passant notes are left out, and the moves keep their order and the marks joined to them.
 * A move wrongly dropped would hand the next one to the other side when the tokens are replayed.
 */
#include "openings/pgn_movetext.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using Tokens = std::vector<std::string>;

    TEST(PgnMovetext, Tokens)
    {
        struct Row {
            const char* name;
            const char* movetext;
            Tokens tokens;
        };
        // Digits are a move number unless they are all zeros, so 10.000+ loses the 10 and keeps
        // 000+ as a castle. The ) in {x)} belongs to the comment; the )) after c4 closes both
        // variations, and e5 is back in the main line. An unclosed brace swallows the rest of the
        // text, whereas ; and a % at the start of a line reach only to the line's end.
        const Row rows[] = {
            { "plain", "1. e4 e5 2.Nf3\n", { "e4", "e5", "Nf3" } },
            { "comment and glyph", "1. e4 {a comment} e5 2. Nf3 $1 Nc6",
                { "e4", "e5", "Nf3", "Nc6" } },
            { "result after Black", "1. e4 e5 2. Nf3 Nc6 1-0", { "e4", "e5", "Nf3", "Nc6" } },
            { "result after White", "1. e4 e5 2. Qh5 1-0\n", { "e4", "e5", "Qh5" } },
            { "draw marker", "1. d4 d5 1/2-1/2", { "d4", "d5" } },
            { "number joined", "10.Nf3", { "Nf3" } },
            { "number apart", "10. Nf3", { "Nf3" } },
            // Move numbers are only read past, whatever they count.
            { "numbering from the wrong move", "2. e4 e5", { "e4", "e5" } },
            { "number skipped", "1. e4 e5 3. Nf3", { "e4", "e5", "Nf3" } },
            { "numbering far off", "19. Rd1 Kf8 20. Rd8#", { "Rd1", "Kf8", "Rd8#" } },
            { "numbering backwards", "1. e4 e5 1. Nf3", { "e4", "e5", "Nf3" } },
            { "number without a dot", "1 e4 e5 2 Nf3", { "e4", "e5", "Nf3" } },
            { "castles with zeros", "9. 00 000 10.000+ 00", { "00", "000", "000+", "00" } },
            { "dot apart from the number", "1 . e4 e5 2 . Nf3", { "e4", "e5", "Nf3" } },
            { "black's dots apart", "5 ... Nf6 6 . e5", { "Nf6", "e5" } },
            { "nested variations", "1. e4 (1. d4 d5 (1... Nf6 {x)} 2. c4)) 1... e5 2. Nf3",
                { "e4", "e5", "Nf3" } },
            { "black numbers", "1. e4 {[%clk 0:03:00]} 1... e5 {[%clk 0:02:59]} 2. Nf3",
                { "e4", "e5", "Nf3" } },
            { "black starts", "20... Kd7 21. e4 Kc6", { "Kd7", "e4", "Kc6" } },
            { "loose marks", "1. e4 ! e5 !? 2. Nf3 ?", { "e4", "e5", "Nf3" } },
            { "marks kept in tokens", "1. e4! Nf6?! 2. Bc4+", { "e4!", "Nf6?!", "Bc4+" } },
            { "ends mid-game", "1. e4 e5 2. Nf3", { "e4", "e5", "Nf3" } },
            { "unclosed comment", "1. e4 {never closed e5", { "e4" } },
            { "line comment", "1. e4 ; e5 is best\n1... c5", { "e4", "c5" } },
            { "escape line", "1. e4\n% hidden 1... e6\n1... c5", { "e4", "c5" } },
            { "carriage returns", "1. e4\r\ne5\r\n2. Nf3", { "e4", "e5", "Nf3" } },
            { "separate dots", "1. e4 1. ... e5", { "e4", "e5" } },
            // Old notation marks an en-passant capture after it.
            { "en passant marker", "3. exf6 e.p. Nxf6 4. dxe6 e.p.", { "exf6", "Nxf6", "dxe6" } },
            { "en passant marker without dots", "3. exf6 ep Nxf6 4. dxe6 ep",
                { "exf6", "Nxf6", "dxe6" } },
            { "empty", "", {} },
        };
        // EXPECT lets the remaining rows run after a failure, and the name tells which form broke.
        for (const Row& row : rows)
            EXPECT_EQ(pgnMoveTokens(row.movetext), row.tokens) << row.name;
    }

} // namespace
} // namespace corvane::openings
