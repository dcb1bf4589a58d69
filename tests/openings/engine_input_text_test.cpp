#include "openings/engine_input_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    TEST(EngineInputText, MovesAreCoordinateTextsOfNormalChess)
    {
        struct Case {
            const char* name;
            std::string text;
            bool fit;
        };
        const Case cases[] = {
            { "a move", "e2e4", true },
            { "castling", "e1g1", true },
            { "a promotion", "e7e8=Q", true },
            { "a drop", "N@f3", false },
            { "Chess960 castling", "o-o", false },
            { "a square off the board", "e2e9", false },
            { "a second line", "e2e4\nquit", false },
            { "a trailing blank", "e2e4 ", false },
            { "a promotion to a king", "e7e8=K", false },
            { "a promotion letter without its sign", "e7e8Q", false },
            { "empty", "", false },
        };
        for (const Case& c : cases)
            EXPECT_EQ(isEngineMoveText(c.text), c.fit) << c.name;
    }

    TEST(EngineInputText, FensHaveValidFieldsAndNoControlCharacters)
    {
        struct Case {
            const char* name;
            std::string text;
            bool fit;
        };
        const Case cases[] = {
            { "five fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", true },
            { "six fields", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", true },
            { "only the placement", "4k3/8/8/8/8/8/8/4K3", false },
            { "seven fields", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 quit", false },
            { "a bad castling letter", "4k3/8/8/8/8/8/8/4K3 w KX - 0", false },
            { "a bad en-passant square", "4k3/8/8/8/8/8/8/4K3 w - z3 0", false },
            { "a carriage return", "4k3/8/8/8/8/8/8/4K3 w - -\r0", false },
            { "a line feed", "4k3/8/8/8/8/8/8/4K3 w - - 0\nquit", false },
            { "a crazyhouse hand", "4k3/8/8/8/8/8/8/4K3[Qn] w - - 0", false },
            { "an empty hand", "4k3/8/8/8/8/8/8/4K3[] w - - 0", true },
            { "a promotion mark", "4k3/8/8/8/8/8/8/Q~3K3 w - - 0", false },
            { "check counters", "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0", false },
        };
        for (const Case& c : cases)
            EXPECT_EQ(isEngineFen(c.text), c.fit) << c.name;
    }

} // namespace
} // namespace corvane::openings
