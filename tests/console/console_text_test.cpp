/*
 * Checks the text helpers that find words, quoted commands, names and web addresses in a console
 * line. The word helpers take a character index and return the word there, alone or joined to the
 * word after or before it. The other helpers judge or trim such pieces, or find the range to
 * underline. Most tests are tables whose first field or input is printed when a case fails.
 */
#include "console/console_text.h"

#include <gtest/gtest.h>

namespace corvane::console {
namespace {

    // For one text and index, word is the expected result of getWord, post that of getPostCommand
    // and pre that of getPreCommand.
    struct WordCase {
        const char* name;
        const char* text;
        std::size_t index;
        const char* word;
        const char* post;
        const char* pre;
    };

    // The joined forms keep the blank even when one side is empty: the first word gives " alpha"
    // and the last one "beta\n ". An index on a blank has an empty word, but the joined forms then
    // use the word that ends there. An index past the end gives three empty strings.
    TEST(ConsoleText, WordsAndCommandsAroundAnIndex)
    {
        // The table holds pointers into this string, so it must outlive the table and stay
        // unchanged. A quoted command has two words: from the first the following-word form yields
        // all of it, from the second the preceding-word form does.
        const std::string observe = "Type \"observe 12\" now\n";
        const WordCase cases[] = {
            { "first word", "alpha beta gamma", 2, "alpha", "alpha beta", " alpha" },
            { "space after a word", "alpha beta gamma", 5, "", "alpha beta", " alpha" },
            { "middle word", "alpha beta gamma", 7, "beta", "beta gamma", "alpha beta" },
            { "last word keeps its newline", "alpha beta\n", 8, "beta\n", "beta\n ", "alpha beta" },
            { "past the end", "alpha beta", 40, "", "", "" },
            { "double space makes an empty word", "a  b", 2, "", " b", "a " },
            { "first word of a quoted command", observe.c_str(), 6, "\"observe", "\"observe 12\"",
                "Type \"observe" },
            { "second word of a quoted command", observe.c_str(), 15, "12\"", "12\" now",
                "\"observe 12\"" },
        };
        for (const auto& c : cases) {
            EXPECT_EQ(getWord(c.text, c.index), c.word) << c.name;
            EXPECT_EQ(getPostCommand(c.text, c.index), c.post) << c.name;
            EXPECT_EQ(getPreCommand(c.text, c.index), c.pre) << c.name;
        }
    }

    // The text must be enclosed in one matching pair of quotes, with no further quote inside. The
    // case of the verb does not matter.
    TEST(ConsoleText, CommandLinksAreQuotedObserveOrFinger)
    {
        const struct {
            const char* name;
            const char* command;
            bool link;
        } cases[] = {
            { "double quotes", "\"observe 12\"", true },
            { "single quotes", "'finger Anna'", true },
            { "capitals", "\"OBSERVE 12\"", true },
            { "other verb", "\"match Anna\"", false },
            { "unquoted", "observe 12", false },
            { "a third quote", "\"observe \"12\"", false },
            { "mixed quotes", "\"observe 12'", false },
            { "too short", "\"\"", false },
        };
        for (const auto& c : cases)
            EXPECT_EQ(hasCommandLink(c.command), c.link) << c.name;
    }

    // A rating in brackets is cut off, but an opening bracket in front is only skipped, or
    // "(Anna)" would come out empty. Hyphens and digits belong to names and stay.
    TEST(ConsoleText, StripCharactersLeavesTheBareName)
    {
        const struct {
            const char* word;
            const char* name;
        } cases[] = {
            { "Anna(1500)", "Anna" },
            { "\"Anna", "Anna" },
            { "(Anna)", "Anna" },
            { "'Anna':", "Anna" },
            { "Anna.", "Anna" },
            { "Anna?!", "Anna" },
            { "(", "" },
            { "", "" },
            { "Bob-2", "Bob-2" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(stripCharacters(c.word), c.name) << c.word;
    }

    TEST(ConsoleText, LinksBeginWithASchemeOrWww)
    {
        EXPECT_TRUE(startsWithLink("http://a.example"));
        EXPECT_TRUE(startsWithLink("https://a.example"));
        EXPECT_TRUE(startsWithLink("www.example.org"));
        // The full scheme with its slashes is required here, whereas firstWebWord below accepts
        // the same "httpfoo" on its bare prefix.
        EXPECT_FALSE(startsWithLink("httpfoo"));
        EXPECT_FALSE(startsWithLink("ftp://a.example"));
    }

    TEST(ConsoleText, FirstWebWordIsUnderlined)
    {
        const struct {
            const char* name;
            const char* text;
            std::optional<TextRange> range;
        } cases[] = {
            { "middle word up to the space", "see www.x.org now\n", TextRange { 4, 9 } },
            { "last word without the final character", "see http://x.org\n", TextRange { 4, 12 } },
            { "only the first of two", "http://a.org and www.b.org\n", TextRange { 0, 12 } },
            { "bare http prefix counts", "httpfoo bar", TextRange { 0, 7 } },
            { "no web word", "plain text\n", std::nullopt },
            { "http inside a word", "xhttp y\n", std::nullopt },
        };
        for (const auto& c : cases)
            EXPECT_EQ(firstWebWord(c.text), c.range) << c.name;
    }

} // namespace
} // namespace corvane::console
