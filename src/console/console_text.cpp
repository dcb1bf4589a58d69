/*
 * Finds words in a chat line by character index and tests what they are. Lookups share one scheme:
 * split the text at spaces, then walk the words, taking each length plus one space off the index.
 * A quoted two-word command can be touched on either half, so one function joins the touched word
 * to its successor and another to its predecessor, and `hasCommandLink` can judge either result.
 */
#include "console/console_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corvane::console {

namespace {

    // Words are separated by single spaces, so two spaces in a row make an empty word.
    std::vector<std::string_view> splitAtSpaces(std::string_view text)
    {
        // The views point into the caller's text and must not outlive it. There is always at least
        // one word; empty text gives one empty word.
        std::vector<std::string_view> words;
        std::size_t from = 0;
        for (;;) {
            const auto space = text.find(' ', from);
            if (space == std::string_view::npos) {
                words.push_back(text.substr(from));
                return words;
            }
            words.push_back(text.substr(from, space - from));
            from = space + 1;
        }
    }

    // The position of the word holding the index, counting the space after a word as its end.
    std::optional<std::size_t> wordAt(const std::vector<std::string_view>& words, std::size_t index)
    {
        // In "ab cd", index 2 is the space and still belongs to word 0; index 3 becomes 3 - 3 = 0
        // in word 1; index 6 runs past the last word and finds nothing.
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (index <= words[k].size())
                return k;
            index -= words[k].size() + 1;
        }
        return std::nullopt;
    }

    std::string_view trimmed(std::string_view text)
    {
        // Line ends count as blanks, so a closing quote before the newline becomes the last
        // character, where `isQuotedCommand` looks for it.
        constexpr std::string_view blanks = " \t\r\n";
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }

    // Needs a non-empty command, which the length check in `hasCommandLink` ensures. Exactly two
    // quotes may occur, one at each end.
    bool isQuotedCommand(std::string_view command, char quote)
    {
        if (command.front() != quote || command.back() != quote)
            return false;
        if (std::count(command.begin(), command.end(), quote) != 2)
            return false;
        // The verb keeps its opening quote and is compared whole in lower case, so "Finger bob" in
        // quotes passes, while a quoted "finger" with no argument fails because its closing quote
        // sticks to the verb.
        std::string verb(command.substr(0, command.find(' ')));
        std::transform(verb.begin(), verb.end(), verb.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return verb == std::string(1, quote) + "observe"
            || verb == std::string(1, quote) + "finger";
    }

    // Looser than `startsWithLink`: a bare "http" is enough here.
    bool beginsWebWord(std::string_view word)
    {
        return word.starts_with("http") || word.starts_with("www.");
    }

} // namespace

std::string getWord(std::string_view text, std::size_t index)
{
    const auto words = splitAtSpaces(text);
    const auto k = wordAt(words, index);
    if (!k)
        return {};
    // Rebuilds where the word starts, to tell a touch on its letters from one on the space after
    // it, which `wordAt` counts as part of the word.
    std::size_t before = 0;
    for (std::size_t i = 0; i < *k; ++i)
        before += words[i].size() + 1;
    if (index - before == words[*k].size())
        return {};
    return std::string(words[*k]);
}

std::string getPostCommand(std::string_view text, std::size_t index)
{
    const auto words = splitAtSpaces(text);
    const auto k = wordAt(words, index);
    if (!k)
        return {};
    // Touching the first half of "finger bob" in quotes yields the whole command. A last word
    // still gets the trailing space.
    std::string command(words[*k]);
    command += ' ';
    if (*k + 1 < words.size())
        command += trimmed(words[*k + 1]);
    return command;
}

std::string getPreCommand(std::string_view text, std::size_t index)
{
    const auto words = splitAtSpaces(text);
    const auto k = wordAt(words, index);
    if (!k)
        return {};
    // The mirror case: touching the second half fetches the verb before it. For the first word the
    // result starts with a space.
    std::string command = *k > 0 ? std::string(words[*k - 1]) : std::string();
    command += ' ';
    command += trimmed(words[*k]);
    return command;
}

bool hasCommandLink(std::string_view command)
{
    if (command.size() < 4)
        return false;
    return isQuotedCommand(command, '"') || isQuotedCommand(command, '\'');
}

std::string stripCharacters(std::string_view word)
{
    std::string name(word);
    // Each lead is tried once, in this order, and a lone character is left for the cuts below.
    for (char lead : { '"', '\'', '(' }) {
        if (name.size() >= 2 && name.front() == lead)
            name.erase(0, 1);
    }
    // Each cut drops everything from the first such mark on: "(bob): hi" loses its bracket,
    // becomes "bob)" at the colon, then "bob".
    for (char stop : { ':', '(', ')', '.', ',', ';', '?', '!', '\'', '"' }) {
        if (name.empty())
            break;
        const auto at = name.find(stop);
        if (at != std::string::npos)
            name.erase(at);
    }
    return name;
}

bool startsWithLink(std::string_view word)
{
    return word.starts_with("http://") || word.starts_with("https://") || word.starts_with("www.");
}

std::optional<TextRange> firstWebWord(std::string_view text)
{
    // Lines without either marker skip the word walk.
    if (text.find("http") == std::string_view::npos && text.find("www.") == std::string_view::npos)
        return std::nullopt;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ')
            continue;
        const auto word = text.substr(wordStart, i - wordStart);
        // In "go http y" the word starts at 3 and ends at the space at 7, giving start 3 and
        // length 4.
        if (!word.empty() && beginsWebWord(word))
            return TextRange { wordStart, i - wordStart };
        wordStart = i + 1;
    }
    // The last word runs to the end of the text; its final character (usually the line's
    // newline) stays out of the underline.
    if (beginsWebWord(text.substr(wordStart)))
        return TextRange { wordStart, text.size() - 1 - wordStart };
    return std::nullopt;
}

} // namespace corvane::console
