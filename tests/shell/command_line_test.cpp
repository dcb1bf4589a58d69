/*
 * Checks how an argument vector becomes the list of files to open. Each case puts a program name
 * in front of its arguments and compares the returned names in content and order, so { "--",
 * "-platform", "--" } has to give "-platform" and "--".
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace corvane::shell {
namespace {

    TEST(CommandLine, EveryArgumentIsAFileAndTheFirstDoubleDashIsDropped)
    {
        struct Case {
            const char* name;
            std::vector<const char*> arguments;
            std::vector<std::string> files;
        };
        const Case cases[] = {
            { "nothing", {}, {} },
            { "plain names", { "Game.pgn", "file:///tmp/a.pgn" },
                { "Game.pgn", "file:///tmp/a.pgn" } },
            { "leading dashes are names, not Qt options", { "-reverse", "-style", "fusion" },
                { "-reverse", "-style", "fusion" } },
            { "after the double dash", { "--", "-platform", "--" }, { "-platform", "--" } },
            { "a name before the double dash", { "a.pgn", "--", "b.pgn" }, { "a.pgn", "b.pgn" } },
        };
        for (const Case& c : cases) {
            // Slot 0 is the program name, as in a real argv, and must not come back as a file.
            std::vector<const char*> argv { "corvane-chess" };
            argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
            EXPECT_EQ(commandLineFiles(static_cast<int>(argv.size()), argv.data()), c.files)
                << c.name;
        }
    }

} // namespace
} // namespace corvane::shell
