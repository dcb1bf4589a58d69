/*
 * Checks the text side of PGN export: breaking movetext into lines, escaping tag values and
 * choosing when a game needs SetUp and FEN tags. movetextOf makes long input and linesOf cuts the
 * output back into lines, so the layout tests can look at single lines and join them again. The
 * tag tests compare whole strings, line ends included.
 */
#include "rules/pgn_export.h"

#include "rules/position_fen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::rules {
namespace {

    // Makes text for layout only; the moves need not form a game. One move gives "1. Nf3 Nf6 1...
    // Ng1 *", so that both forms of move number, "1." and "1...", come up at line breaks.
    std::string movetextOf(int moves)
    {
        std::string text;
        for (int move = 1; move <= moves; ++move)
            text += std::to_string(move) + ". Nf3 Nf6 " + std::to_string(move) + "... Ng1 ";
        return text + "*";
    }

    // Cuts `text` at each `end` and leaves the ends out: "a\nb\n" gives "a" and "b". `end` must
    // not be empty, as the scan would then never move on.
    std::vector<std::string> linesOf(const std::string& text, const std::string& end)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
            lines.push_back(text.substr(start, at - start));
            start = at + end.size();
        }
        // `start` stands just behind the last line end found. Text left over after it means that
        // the last line was not closed.
        EXPECT_EQ(start, text.size()) << "every line ends";
        return lines;
    }

    TEST(PgnExport, BrokenAtBlanksUnderEightyColumns)
    {
        // Forty moves make 863 characters, which need at least 11 lines of 79, so there are plenty
        // of breaks to look at.
        const std::string movetext = movetextOf(40);
        for (const std::string end : { "\n", "\r\n" }) {
            const std::vector<std::string> lines = linesOf(pgnLines(movetext, end), end);
            ASSERT_GT(lines.size(), 5u);
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), 79u) << line;
                // Compared by address and not by content: the last line may be short, while an
                // earlier line of the same text may not.
                if (&line != &lines.back()) {
                    // The longest piece that must stay together is "40... Ng1" with 9 columns. A
                    // line may end early only if its size + 1 + 9 passes 79, which is from 70 on;
                    // the bound is slightly looser.
                    EXPECT_GT(line.size(), 67u) << "filled: " << line;
                }
                EXPECT_NE(line.back(), '.') << "a move number stays with its move: " << line;
                EXPECT_NE(line.front(), ' ');
                EXPECT_NE(line.back(), ' ');
                // A break stands for exactly one blank, so putting one blank between the lines
                // must give the input back.
                joined += (joined.empty() ? "" : " ") + line;
            }
            EXPECT_EQ(joined, movetext) << "no word lost or changed";
        }
    }

    TEST(PgnExport, Lines)
    {
        const std::string tag = "[Event \"" + std::string(100, 'x') + " y\"]";
        const std::string word(120, 'w');
        // Two words of 39 and the blank between them fill 79 columns exactly, the longest line
        // allowed; one more word has to go to the next line.
        const std::string a39(39, 'a');
        const std::string b39(39, 'b');
        const std::string moves = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7";
        // The moves take 51 columns and this comment 76, too much for one line together. A ";"
        // comment runs to the end of its line, so breaking inside it would turn its tail into
        // movetext. It therefore moves down whole, and stays whole even where it is longer than a
        // line.
        const std::string comment
            = "; 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 is the main line, as the books give it";
        // `line` goes in and `lines` is the full output, with its closing line end even for empty
        // input.
        const struct {
            const char* name;
            std::string line;
            std::string lines;
        } rows[] = {
            { "empty", "", "\n" },
            { "short", "1. e4 e5 *", "1. e4 e5 *\n" },
            { "one word of exactly 79", std::string(79, 'a'), std::string(79, 'a') + "\n" },
            { "words filling exactly 79", a39 + " " + b39, a39 + " " + b39 + "\n" },
            { "a line filled to column 79 before it breaks", a39 + " " + b39 + " c",
                a39 + " " + b39 + "\nc\n" },
            { "tag pair", tag, tag + "\n" },
            { "escape line", "%" + word + " " + word, "%" + word + " " + word + "\n" },
            { "one long word", word, word + "\n" },
            { "long word inside", "1. e4 " + word + " e5", "1. e4\n" + word + "\ne5\n" },
            { "a line comment is never broken", moves + " " + comment,
                moves + "\n" + comment + "\n" },
            { "a line comment longer than a line", "1. e4 " + comment + " " + comment,
                "1. e4\n" + comment + " " + comment + "\n" },
            { "a line comment in the word it starts in", "1. e4 e5;" + comment.substr(1),
                "1. e4\ne5;" + comment.substr(1) + "\n" },
            { "a semicolon inside braces starts no comment",
                "1. e4 {a; " + std::string(70, 'c') + "} e5 2. Nf3",
                "1. e4 {a;\n" + std::string(70, 'c') + "} e5\n2. Nf3\n" },
            { "a brace comment breaks at its blanks", "1. e4 {" + a39 + " " + b39 + "} e5",
                "1. e4 {" + a39 + "\n" + b39 + "} e5\n" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(pgnLines(row.line), row.lines) << row.name;
    }

    // A comment's "[%clk ...]" or a word "%..." at a line start would read as a tag or an escape.
    TEST(PgnExport, NoLineStartsAsATagOrAnEscape)
    {
        for (const char* word : { "[%clk", "%x" }) {
            // The padding slides the word across the limit. "[%clk" starts after pad + 5
            // characters and ends at column pad + 10, so up to 69 it fits and from 70 on a plain
            // break would put it first on the next line. For "%x" that happens from 73 on.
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

    TEST(PgnExport, TagValuesEscaped)
    {
        EXPECT_EQ(pgnTagLine("Event", "Quorix Atomic Easy"), "[Event \"Quorix Atomic Easy\"]\n");
        // A quote would end the value early and a backslash would read as an escape, so both get a
        // backslash in front: C:\games is written C:\\games.
        EXPECT_EQ(pgnTagLine("White", "Ann \"The Rook\" C:\\games"),
            "[White \"Ann \\\"The Rook\\\" C:\\\\games\"]\n");
        EXPECT_EQ(pgnTagLine("Black", ""), "[Black \"\"]\n");
    }

    // Any field of the start that is not the standard start's asks for SetUp and FEN, or a
    // reader would start the game from the standard start (and allow a castling it forbade).
    TEST(PgnExport, SetUpTagsForEveryStartButTheStandardOne)
    {
        const struct {
            const char* name;
            Variant variant;
            const char* fen;
            bool tags;
        } rows[] = {
            { "standard start", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false },
            { "standard start of crazyhouse", Variant::Crazyhouse,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[] w KQkq - 0 1", false },
            { "placement", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", true },
            { "side to move", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", true },
            { "castling rights", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Qkq - 0 1", true },
            { "no castling at all", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", true },
            { "half-move clock", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 8 1", true },
            { "move number", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 5", true },
            { "hand", Variant::Crazyhouse,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[n] w KQkq - 0 1", true },
            { "checks given", Variant::ThreeChecks,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1+0 0 1", true },
            { "Chess960 always, even in the standard arrangement", Variant::Chess960,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true },
        };
        for (const auto& row : rows) {
            const auto start = readFen(row.fen, row.variant);
            ASSERT_TRUE(start) << row.name;
            // The FEN tag must hold what fenText writes for the position read, not the row's own
            // spelling. Without tags the result is an empty string, with no blank line.
            const std::string expected
                = row.tags ? "[SetUp \"1\"]\n[FEN \"" + fenText(*start) + "\"]\n" : std::string();
            EXPECT_EQ(pgnSetUpTags(*start), expected) << row.name;
        }
    }

} // namespace
} // namespace corvane::rules
