/*
 * Compares the bot list with literal lists, command by command and in order. The flag given to
 * botRows picks the list: false yields 24 rows whose commands are full match requests, true yields
 * 10 rows with short play commands. Position matters as much as content, because the wording
 * checks look rows up by index.
 */
#include "seeks/bots_list.h"

#include <gtest/gtest.h>

namespace corvane::seeks {
namespace {

    // Rows with an empty command are kept, so an index into the result is also an index into rows.
    std::vector<std::string> commandsOf(const std::vector<BotRow>& rows)
    {
        std::vector<std::string> commands;
        for (const auto& row : rows)
            commands.push_back(row.command);
        return commands;
    }

    TEST(BotsList, MembersGetMatchCommandsWithTimeControls)
    {
        const auto rows = botRows(false);
        // Rows 0, 4 and 17 have an empty command yet still count: the first wimpe row is therefore
        // rows[5], not rows[3].
        EXPECT_EQ(commandsOf(rows),
            (std::vector<std::string> { "", "multi match trainingbot 20 20 w20 u white",
                "multi match problembot 30 10 w20 u white",
                "multi match tacticaltrainer 20 20 w20 u", "", "multi match wimpe 2 8 w0 r",
                "multi match wimpe 4 9 w0 r", "multi match bachchoy 3 3 w0 r",
                "multi match wimpd 2 8 w0 r", "multi match wimpd 4 9 w0 r",
                "multi match slowflo 30 30 w0 r", "multi match wimpc 2 8 w0 r",
                "multi match wimpc 4 9 w0 r", "multi match jackbach 3 3 w0 r",
                "multi match wimpb 2 8 w0 r", "multi match SlowMoe 20 20 w0 r",
                "multi match jsbach 3 3 w0 r", "", "multi match krk 3 7 w20 u white",
                "multi match kqk 3 7 w20 u white", "multi match kbnk 3 7 w20 u white",
                "multi match kqkn 3 10 w20 u white", "multi match krkn 3 10 w20 u white",
                "multi match kqkr 5 12 w20 u white" }));
        EXPECT_EQ(rows[5].text, "Play WimpE 2 8 - Rating must be less than 1600");
        EXPECT_EQ(
            rows[23].text, "Play KQkr 5 12 - mate with a queen and king against a king and rook");
    }

    TEST(BotsList, GuestsGetPlayCommands)
    {
        const auto rows = botRows(true);
        EXPECT_EQ(commandsOf(rows),
            (std::vector<std::string> { "", "play trainingbot", "play problembot", "", "play krk",
                "play kqk", "play kbnk", "play kqkn", "play krkn", "play kqkr" }));
        // The guest wording writes KQKR and Queen where the member wording has KQkr and queen. It
        // still names 5 12, although the guest command carries no times.
        EXPECT_EQ(
            rows[9].text, "Play KQKR 5 12 - mate with a Queen and king against a king and rook");
    }

} // namespace
} // namespace corvane::seeks
