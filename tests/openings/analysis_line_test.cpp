/*
 * Checks how one line of engine output becomes the panel's text. Four leading numbers followed by
 * at least one word give a depth and score heading with the variation below it, the end of an
 * analysis gives no text, and other lines give the start label.
 */
#include "openings/analysis_line.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    struct LineCase {
        const char* name;
        std::string line;
        // No value means that the line yields no text at all, which differs from the start label.
        std::optional<std::string> shown;
    };

    TEST(AnalysisLine, ShowsThinkingLinesAndNamesEverythingElseAStart)
    {
        // The second number is a score in hundredths: 35 shows as +0.35 and 15000 as +150.00.
        // Words of the variation are rejoined with one blank after each, hence the blank at the
        // end. Trailing letters on a number are tolerated, as in 35k, but 00 is refused. The
        // closing case has four numbers and a move too, so its ending must take precedence over
        // the thinking format.
        const LineCase cases[] = {
            { "runs of blanks", "12   35   120   456789   e4   e5   Nf3",
                "Depth: 12      Score: +0.35\ne4 e5 Nf3 " },
            { "blanks and tabs at the ends", " \t 7 12 3 44 1. e4 e5 \t",
                "Depth: 7      Score: +0.12\n1. e4 e5 " },
            { "tabs between the words and a carriage return at the end",
                "12\t35\t120\t456789\te4\r", "Depth: 12      Score: +0.35\ne4 " },
            { "a negative score keeps its own sign", "9 -35 120 456789 Nf3",
                "Depth: 9      Score: -0.35\nNf3 " },
            { "a zero score has no sign", "9 0 120 456789 Nf3", "Depth: 9      Score: 0.00\nNf3 " },
            { "a black move number stays in the variation", "5 20 1 99 3. ... Nc6 4. Bb5",
                "Depth: 5      Score: +0.20\n3. ... Nc6 4. Bb5 " },
            { "a mate score", "11 15000 80 1000 Qh7#", "Depth: 11      Score: +150.00\nQh7# " },
            { "a word that starts with a number counts as one", "12 35k 120 456789 e4",
                "Depth: 12      Score: +0.35\ne4 " },
            { "four numbers and nothing else", "12 35 120 456789", "Starting Analysis" },
            { "a time that is not a number", "12 35 soon 456789 e4", "Starting Analysis" },
            { "a zero written twice is no integer", "12 35 00 456789 e4", "Starting Analysis" },
            { "the engine's own message", "tellusererror Illegal position", "Starting Analysis" },
            { "an empty line", "", "Starting Analysis" },
            { "the end of an analysis", "12 35 120 456789 e4 analyze complete.", std::nullopt },
        };
        for (const LineCase& c : cases)
            EXPECT_EQ(analysisText(c.line, AnalysisLabels {}), c.shown) << c.name;
    }

    TEST(AnalysisLine, WritesTheLabelsItIsGiven)
    {
        const AnalysisLabels labels { "Tiefe: ", "Wert: ", "Analyse beginnt" };
        // A score of -5 keeps its sign and is padded to two decimals, -0.05, although its whole
        // part is zero.
        EXPECT_EQ(analysisText("3 -5 1 10 e4", labels), "Tiefe: 3      Wert: -0.05\ne4 ");
        EXPECT_EQ(analysisText("Hello", labels), "Analyse beginnt");
    }

} // namespace
} // namespace corvane::openings
