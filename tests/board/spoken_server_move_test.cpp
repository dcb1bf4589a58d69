/*
 * Runs spokenServerMove over a table of server moves and compares the exact words, spaces
 * included.
 */
#include "board/spoken_server_move.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::board {
namespace {

    TEST(SpokenServerMove, Table)
    {
        struct Row {
            const char* move;
            std::string spoken;
        };
        // A pawn move keeps its number unspaced, while a piece name adds a space; a4 is spelled
        // out as "A File 4", but f3 stays as written.
        const Row rows[] {
            { "1.e4", "1.e4" },
            { "1.Nf3", "1. Knight f3" },
            { "O-O", "King side castle" },
            { "o-o-o", "Queen side castle" },
            { "Bxe5+", "Bishop takes e5 check" },
            { "Qa4", "Queen A File 4" },
            { "Qxf3", "Queen takes f3" },
            { "exd8=Q", "e takes d8= Queen" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(spokenServerMove(row.move), row.spoken) << row.move;
    }

} // namespace
} // namespace corvane::board
