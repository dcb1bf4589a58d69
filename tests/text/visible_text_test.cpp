#include "text/visible_text.h"

#include <gtest/gtest.h>

namespace corvane::text {
namespace {

    TEST(VisibleText, CharactersThatWouldActGetVisibleStandIns)
    {
        struct Row {
            const char* name;
            std::string text;
            std::string shown;
        };
        // A control below 0x20 maps to U+2400 plus its code, so escape, 0x1b, becomes U+241B;
        // delete becomes U+2421. C1 controls, direction marks, separators and noncharacters share
        // U+FFFD. The rows of neighbours, such as U+2027 and U+202F, catch a range that is one too
        // wide. The NUL row gives its length of 3 because a plain literal would end at the NUL.
        const Row rows[] = {
            { "plain text, tab and line end stay", "caf\u00e9\t\u05e9\u05dc\u05d5\u05dd\n",
                "caf\u00e9\t\u05e9\u05dc\u05d5\u05dd\n" },
            { "NUL no longer cuts the text", std::string("a\0b", 3), "a\u2400b" },
            { "escape and delete", "a\x1b[31m\x7f", "a\u241b[31m\u2421" },
            { "C1 control from a Latin-1 byte", "a\u0085b\u009f", "a\uFFFDb\uFFFD" },
            { "right-to-left override", "bob\u202Egnp.exe", "bob\uFFFDgnp.exe" },
            { "every embedding and override", "\u202A\u202B\u202C\u202D\u202E",
                "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD" },
            { "isolates", "\u2066a\u2067b\u2068c\u2069", "\uFFFDa\uFFFDb\uFFFDc\uFFFD" },
            { "line and paragraph separators", "a\u2028b\u2029", "a\uFFFDb\uFFFD" },
            { "neighbours of the replaced ranges stay", "\u00a0\u2027\u202F\u2065\u206A",
                "\u00a0\u2027\u202F\u2065\u206A" },
            { "stand-in at the very end", "x\x01", "x\u2401" },
            { "noncharacters of the first plane", "a\uFFFEb\uFFFF\uFDD0\uFDEF",
                "a\uFFFDb\uFFFD\uFFFD\uFFFD" },
            { "noncharacters of the other planes", "\U0001FFFE\U0010FFFF", "\uFFFD\uFFFD" },
            { "characters next to the noncharacters stay",
                "\uFDCF\uFDF0\uFFFD\uFFFC\U0001FFFD\U0001F600\U00020000",
                "\uFDCF\uFDF0\uFFFD\uFFFC\U0001FFFD\U0001F600\U00020000" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(visibleText(row.text), row.shown) << row.name;
    }

    TEST(VisibleText, OneLineTextShowsLineBreaksAndTabsToo)
    {
        struct Row {
            const char* name;
            std::string text;
            std::string shown;
        };
        // The line feed, 0x0a, follows the same sum and becomes U+240A.
        const Row rows[] = {
            { "a name with a line feed", "nl\nname", "nl\u240Aname" },
            { "tab and carriage return", "a\tb\r", "a\u2409b\u240D" },
            { "the other stand-ins as before", "w\x01hi\x1b[2J 1500", "w\u2401hi\u241B[2J 1500" },
            { "plain text stays", "caf\u00e9 1500", "caf\u00e9 1500" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(oneLineText(row.text), row.shown) << row.name;
    }

    TEST(VisibleText, ShortLineTextCutsWithAVisibleSign)
    {
        struct Row {
            const char* name;
            std::string text;
            std::size_t characters;
            std::string shown;
        };
        const Row rows[] = {
            { "short enough stays whole", "Wijk aan Zee", 12, "Wijk aan Zee" },
            { "longer is cut and marked", "Wijk aan Zee", 4, "Wijk\u2026" },
            { "cut between characters, not bytes", "caf\u00e9s", 4, "caf\u00e9\u2026" },
            { "stand-ins count as one character", "a\nb\x01" "cd", 4, "a\u240Ab\u2401\u2026" },
            { "a megabyte becomes a line", std::string(1 << 20, 'x'), 100,
                std::string(100, 'x') + "\u2026" },
        };
        for (const auto& row : rows)
            EXPECT_EQ(shortLineText(row.text, row.characters), row.shown) << row.name;
    }

} // namespace
} // namespace corvane::text
