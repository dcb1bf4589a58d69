/*
 * Covers three ways of handling blanks: squeezing runs to one space, cutting them from the ends
 * only, and splitting the text at them.
 */
#include "text/trimmed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::text {
namespace {

    using Words = std::vector<std::string_view>;

    TEST(TrimmedText, SingleSpacedJoinsTheWordsWithOneSpace)
    {
        EXPECT_EQ(singleSpaced(" Queen  takes f3 "), "Queen takes f3");
        EXPECT_EQ(singleSpaced("12...\t Bishop\n"), "12... Bishop");
        EXPECT_EQ(singleSpaced(" \t "), "");
        EXPECT_EQ(singleSpaced("e4"), "e4");
    }

    TEST(TrimmedText, DropsTheBlanksAroundTheTextAndSplitsAtRunsOfBlanks)
    {
        struct Case {
            const char* name;
            std::string text;
            std::string_view trimmed;
            Words words;
        };
        // Trimming leaves inner runs alone, so "12   35" keeps its three spaces, while splitting
        // never yields an empty word. Form feed and vertical tab are blanks as well.
        const Case cases[] = {
            { "nothing", "", "", {} },
            { "blanks only", " \t\r\n", "", {} },
            { "one word", "e2e4", "e2e4", { "e2e4" } },
            { "runs of blanks and tabs", "  12   35\t\t120  e4 \r\n", "12   35\t\t120  e4",
                { "12", "35", "120", "e4" } },
            { "form feed and vertical tab", "\fa\vb\f", "a\vb", { "a", "b" } },
        };
        for (const Case& c : cases) {
            EXPECT_EQ(trimmed(c.text), c.trimmed) << c.name;
            // The words are compared as views, and the text they come from lives in the case.
            EXPECT_EQ(blankSeparatedWords(c.text), c.words) << c.name;
        }
    }

} // namespace
} // namespace corvane::text
