/*
 * Checks how one line of input from a front end becomes a Command, a kind plus a text. The text
 * carries the move or the FEN and is empty for the other commands. A line that is not understood
 * gives a default Command, not an error.
 */
#include "xboard/xboard_command.h"

#include <gtest/gtest.h>

namespace corvane::xboard {
namespace {

    TEST(XboardCommand, ReadsTheCommandsOfAnAnalysingFrontEnd)
    {
        struct Case {
            const char* name;
            std::string line;
            Command command;
        };
        using K = CommandKind;
        // Only the form of a move is checked, so "a1h8" passes while "i2i4" and "e2e9" fail for
        // naming squares off the board. The promotion spellings end up alike: "e7e8q" and "e7e8=Q"
        // both give "e7e8=Q". "level" accepts arguments and drops them, whereas "exit now" is
        // refused. A bare "setboard" is still recognised, with an empty text, so whoever receives
        // it has to deal with the absent FEN.
        const Case cases[] = {
            { "new", "new", { K::newGame, {} } },
            { "level with its time control", "level 0 1 1", { K::level, {} } },
            { "post", "post", { K::post, {} } },
            { "hard", "hard", { K::hard, {} } },
            { "force", "force", { K::force, {} } },
            { "analyze", "analyze", { K::analyze, {} } },
            { "exit", "exit", { K::exit, {} } },
            { "quit", "quit", { K::quit, {} } },
            { "a carriage return and blanks around", "  exit \r", { K::exit, {} } },
            { "a move", "e2e4", { K::move, "e2e4" } },
            { "castling", "e1g1", { K::move, "e1g1" } },
            { "a promotion with its sign", "e7e8=Q", { K::move, "e7e8=Q" } },
            { "a promotion in the short form", "e7e8q", { K::move, "e7e8=Q" } },
            { "a promotion with a small letter", "a2a1=n", { K::move, "a2a1=N" } },
            { "a promotion on the h-file", "h7h8q", { K::move, "h7h8=Q" } },
            { "from the a-file to the h-file", "a1h8", { K::move, "a1h8" } },
            { "from the h-file", "h2h4", { K::move, "h2h4" } },
            { "a file past h", "i2i4", {} },
            { "setboard with five fields", "setboard 8/8/8/8/8/8/8/K6k w - - 0",
                { K::setboard, "8/8/8/8/8/8/8/K6k w - - 0" } },
            { "setboard without a FEN", "setboard", { K::setboard, {} } },
            { "a promotion to a king", "e7e8k", {} },
            { "a square off the board", "e2e9", {} },
            { "a move with more after it", "e2e4 e7e5", {} },
            { "a word that only starts like a command", "newer", {} },
            { "exit with words after it", "exit now", {} },
            { "an unknown command", "xboard", {} },
            { "protover", "protover 2", {} },
            { "an empty line", "", {} },
        };
        for (const Case& c : cases)
            EXPECT_EQ(parseCommand(c.line), c.command) << c.name;
    }

} // namespace
} // namespace corvane::xboard
