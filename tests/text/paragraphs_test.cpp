/*
 * Checks the undoing of fixed-width line breaks: lines of a paragraph are joined by one space,
 * while blank lines still separate paragraphs.
 */
#include "text/paragraphs.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::text {
namespace {

    TEST(Paragraphs, LinesJoinWithinAParagraphAndParagraphsStayApart)
    {
        struct Case {
            const char* name;
            std::string text;
            std::string joined;
        };
        // A line holding only blanks or a carriage return counts as blank, and a run of such lines
        // shrinks to one "\n\n"; at either end of the text it vanishes.
        const Case cases[] = {
            { "nothing", "", "" },
            { "one line", "Be kind.\n", "Be kind." },
            { "a paragraph broken at a fixed width", "Be civil. Treat\npeople with\nrespect.\n",
                "Be civil. Treat people with respect." },
            { "two paragraphs", "Title\n\nFirst line\nsecond line\n",
                "Title\n\nFirst line second line" },
            { "several blank lines and blanks around lines", "\n\n  a \r\n b\r\n \r\n\n\nc  \n\n",
                "a b\n\nc" },
            { "no line end at the end", "a\nb", "a b" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(joinedParagraphLines(c.text), c.joined) << c.name;
    }

} // namespace
} // namespace corvane::text
