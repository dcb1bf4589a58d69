/*
 * Checks that long movetext is wrapped at blanks and gives the same text when the lines are joined
 * again. Helpers build the text and split the result; the tests cover how full the lines are,
 * input that must stay in one piece, and words that may not open a line.
 */
#include "chess/pgn_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::chess {
namespace {

    // One move gives "1. Nf3 Nf6 1... Ng1 *".
    std::string movetextOf(int moves)
    {
        std::string text;
        for (int move = 1; move <= moves; ++move)
            text += std::to_string(move) + ". Nf3 Nf6 " + std::to_string(move) + "... Ng1 ";
        return text + "*";
    }

    std::vector<std::string> linesOf(const std::string& text, const std::string& end)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
            lines.push_back(text.substr(start, at - start));
            start = at + end.size();
        }
        // Text after the last line end would be missing from the result, so it fails here.
        EXPECT_EQ(start, text.size()) << "every line ends";
        return lines;
    }

    TEST(PgnLines, BrokenAtBlanksUnderEightyColumns)
    {
        const std::string movetext = movetextOf(40);
        for (const std::string end : { "\n", "\r\n" }) {
            const std::vector<std::string> lines = linesOf(pgnLines(movetext, end), end);
            ASSERT_GT(lines.size(), 5u);
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), kPgnLineColumns) << line;
                // The last line may be short. Elsewhere the longest unit kept together is "40...
                // Ng1", 9 characters plus a blank, so a line that stops 10 or more short of the
                // limit could have taken it.
                if (&line != &lines.back())
                    EXPECT_GT(line.size(), kPgnLineColumns - 12) << "filled: " << line;
                EXPECT_NE(line.back(), '.') << "a move number stays with its move: " << line;
                EXPECT_NE(line.front(), ' ');
                EXPECT_NE(line.back(), ' ');
                joined += (joined.empty() ? "" : " ") + line;
            }
            EXPECT_EQ(joined, movetext) << "no word lost or changed";
        }
    }

    TEST(PgnLines, LinesLeftWhole)
    {
        // Longer than a line and with blanks inside, yet a tag pair may not be split.
        const std::string tag = "[Event \"" + std::string(100, 'x') + " y\"]";
        const std::string word(120, 'w');
        const struct {
            const char* name;
            std::string line;
            std::string lines;
        } rows[] = {
            { "empty", "", "\n" },
            { "short", "1. e4 e5 *", "1. e4 e5 *\n" },
            { "exactly 79", std::string(79, 'a'), std::string(79, 'a') + "\n" },
            { "tag pair", tag, tag + "\n" },
            { "one long word", word, word + "\n" },
            { "long word inside", "1. e4 " + word + " e5", "1. e4\n" + word + "\ne5\n" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(pgnLines(row.line), row.lines) << row.name;
    }

    // A comment's "[%clk ...]" or a word "%..." at a line start would read as a tag or an escape.
    TEST(PgnLines, NoLineStartsAsATagOrAnEscape)
    {
        for (const char* word : { "[%clk", "%x" }) {
            // The word starts at offset pad + 5, so the limit passes across it. At 79 columns and
            // pad 70, "{" ends at column 74 and "[%clk" would end at 80, so plain filling would
            // break right before it.
            for (int pad = 60; pad < 80; ++pad) {
                const std::string line
                    = std::string(pad, 'a') + " b { " + word + " 0:01:00] } c " + movetextOf(5);
                for (const std::string& out : linesOf(pgnLines(line), "\n")) {
                    EXPECT_NE(out.front(), '[') << pad << ": " << out;
                    EXPECT_NE(out.front(), '%') << pad << ": " << out;
                }
            }
        }
    }

} // namespace
} // namespace corvane::chess
