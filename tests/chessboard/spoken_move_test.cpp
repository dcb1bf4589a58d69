/*
 * Checks how a written move becomes the words to speak. One function serves boards with different
 * wording, and a MoveWords value carries the differences: the word for the a-file, the castling
 * forms and two switches. Each row pairs such a value with a move and the exact text expected,
 * blanks included.
 */
#include "chessboard/spoken_move.h"

#include <gtest/gtest.h>

#include <array>

namespace corvane::chessboard {
namespace {

    TEST(SpokenMove, OneFunctionSpeaksEachBoardsWords)
    {
        // The long form must come first, because "O-O" is also the start of "O-O-O" and would
        // match there, leaving a stray "-O".
        static constexpr std::array<SpokenForm, 2> kCastles { {
            { "O-O-O", "Queen side castle" },
            { "O-O", "King side castle" },
        } };
        static constexpr MoveWords kPlain { false, "A File", kCastles, false };
        static constexpr MoveWords kFull { true, "hey", kCastles, true };
        struct Row {
            const char* name;
            const MoveWords* words;
            const char* move;
            const char* spoken;
        };
        // In the last row the Q is worded and the R stays, so "first" does not mean leftmost in
        // the move.
        const Row rows[] = {
            { "a pawn move", &kPlain, "1 e4", "1 e4" },
            { "the a-file's word", &kPlain, "Qa4", "Queen A File 4" },
            { "another word for it", &kFull, "Qa4", "Queen hey 4" },
            { "Black's dots kept", &kPlain, "1.. e5", "1.. e5" },
            { "Black's dots made three", &kFull, "1.. e5", "1... e5" },
            { "check only where the board says it", &kPlain, "Bxe5+", "Bishop takes e5+" },
            { "check spoken", &kFull, "Bxe5+", "Bishop takes e5 check" },
            { "the long castle before the short", &kPlain, "9 O-O-O", "9 Queen side castle" },
            { "the short castle", &kPlain, "5 O-O", "5 King side castle" },
            { "only the first piece letter", &kPlain, "Rxe8=Q", "R takes e8= Queen" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(spokenMove(row.move, *row.words), row.spoken) << row.name;
    }

} // namespace
} // namespace corvane::chessboard
