/*
 * Tables of typed text and expected results pin down composeTypedLine, which joins prefix, text
 * and line end, and echoesTypedLine, which decides whether a sent line is shown again.
 */
#include "console/typed_line.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    TEST(TypedLine, PrefixSlashAndLineEnd)
    {
        struct Row {
            const char* name;
            const char* text;
            const char* prefix;
            const char* line;
        };
        // "Command" adds no prefix, while "shout" and "hi all" give "shout hi all\n". A text that
        // holds a line end anywhere gets no second one, and U+2018 stays as it is although U+2019
        // becomes an apostrophe.
        const Row rows[] = {
            { "command mode sends as typed", "finger bob", "Command", "finger bob\n" },
            { "channel prefix and a blank", "hello", "tell 250", "tell 250 hello\n" },
            { "shout prefix", "hi all", "shout", "shout hi all\n" },
            { "slash line goes unprefixed with its slash", "/observe 3", "tell 250",
                "/observe 3\n" },
            { "empty field on Send is a bare line end", "\n", "Command", "\n" },
            { "empty field with a prefix", "\n", "shout", "shout \n" },
            { "text with a line end keeps it", "a\nb", "Command", "a\nb" },
            { "typographic quotes straightened",
                "say \u201Chi\u201D \u201Elow\u201D it\u2019s \u2018kept\u2019", "Command",
                "say \"hi\" \"low\" it's \u2018kept'\n" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(composeTypedLine(row.text, row.prefix), row.line) << row.name;
    }

    TEST(TypedLine, ExaminingStepsAreNotEchoed)
    {
        // While examining, a line of blanks counts as empty too.
        EXPECT_FALSE(echoesTypedLine("\n", true));
        EXPECT_FALSE(echoesTypedLine(" \n", true));
        EXPECT_TRUE(echoesTypedLine("\n", false));
        EXPECT_TRUE(echoesTypedLine("forward\n", true));
    }

} // namespace
} // namespace corvane::console
