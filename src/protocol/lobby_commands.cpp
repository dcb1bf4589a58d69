/*
 * Turns server texts into command lines by splitting them into words, checking each word and
 * joining the accepted ones with single spaces. Watch, examine and library commands go through
 * knownCommand, which fixes the command word and the kind of argument. tournamentJoinLine accepts
 * any command word of letters but limits length and argument count. In every case nullopt means
 * that there is no line to send.
 */
#include "protocol/lobby_commands.h"

#include "protocol/handles.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvane::protocol {

namespace {

    constexpr std::size_t maxJoinBytes = 200;
    constexpr std::size_t maxJoinArguments = 8;

    bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // An empty word fails, although std::all_of alone would accept it.
    bool allOf(std::string_view word, bool (*test)(char))
    {
        return !word.empty() && std::all_of(word.begin(), word.end(), test);
    }

    bool equalsAnyCase(std::string_view a, std::string_view b)
    {
        return a.size() == b.size()
            && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts are needed because std::tolower is undefined for negative values,
                   // which a plain char can hold for bytes above 127.
                   return std::tolower(static_cast<unsigned char>(x))
                       == std::tolower(static_cast<unsigned char>(y));
               });
    }

    // The words of one printable ASCII line; none when the text holds a control character, a
    // byte outside ASCII or a ";" (which some servers read as a command separator).
    std::optional<std::vector<std::string_view>> plainWords(std::string_view text)
    {
        // The words are views into `text`, so they are valid only as long as the caller's
        // characters are.
        std::vector<std::string_view> words;
        std::size_t start = 0;
        // The loop goes one step past the end so that the last word is closed as if a space
        // followed. Repeated spaces give no empty words: "observe", two spaces and "12" make two
        // words.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size()) {
                const auto u = static_cast<unsigned char>(text[i]);
                if (u < 0x20 || u > 0x7e || u == ';')
                    return std::nullopt;
                if (u != ' ')
                    continue;
            }
            if (i > start)
                words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        return words;
    }

    bool isJoinArgument(std::string_view word)
    {
        return allOf(word, [](char c) {
            return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '.' || c == '#'
                || c == '%' || c == '+';
        });
    }

    // A player or a game, as "examine" takes it: "bob", "12", "#12", "%3", "-1".
    bool isExamineArgument(std::string_view word)
    {
        // A leading sign commits the word to being a number. A lone "#" fails because its
        // remainder is empty, and "-bob" fails here even though isHandle would accept it.
        if (!word.empty() && (word.front() == '#' || word.front() == '%' || word.front() == '-'))
            return isGameNumber(word.substr(1));
        return isHandle(word) || isGameNumber(word);
    }

    std::string joined(std::string_view command, const std::vector<std::string_view>& arguments)
    {
        std::string line(command);
        for (const auto word : arguments) {
            line += ' ';
            line += word;
        }
        return line;
    }

    // A command of one known word and one to `most` arguments of one kind, rebuilt with the
    // word as written here.
    std::optional<std::string> knownCommand(std::string_view text, std::string_view command,
        std::size_t most, bool (*argument)(std::string_view))
    {
        const auto words = plainWords(text);
        // The counts include the command word, so with `most` at 2 a text of two or three words
        // passes.
        if (!words || words->size() < 2 || words->size() > most + 1
            || !equalsAnyCase(words->front(), command))
            return std::nullopt;
        const std::vector<std::string_view> arguments(words->begin() + 1, words->end());
        if (!std::all_of(arguments.begin(), arguments.end(), argument))
            return std::nullopt;
        return joined(command, arguments);
    }

} // namespace

std::optional<std::string> tournamentJoinLine(std::string_view joinCommand)
{
    // The limit applies to the text as received, before splitting, so extra spaces count towards
    // it.
    if (joinCommand.size() > maxJoinBytes)
        return std::nullopt;
    auto words = plainWords(joinCommand);
    if (!words || words->empty())
        return std::nullopt;
    // The prefix is dropped here and put back at the end, so "multi join 5" and "join 5" both give
    // "multi join 5". The comparison is exact and lower case only.
    if (words->front() == "multi")
        words->erase(words->begin());
    // The list can be empty again at this point, when the text was just "multi". The one added to
    // the limit is the command word.
    if (words->empty() || words->size() > maxJoinArguments + 1 || !allOf(words->front(), isLetter))
        return std::nullopt;
    const std::vector<std::string_view> arguments(words->begin() + 1, words->end());
    if (!std::all_of(arguments.begin(), arguments.end(), isJoinArgument))
        return std::nullopt;
    return joined("multi " + std::string(words->front()), arguments);
}

std::optional<std::string> botLinksRequest(std::string_view bot)
{
    if (!isHandle(bot))
        return std::nullopt;
    return "multi tell " + std::string(bot) + " bot_info2";
}

std::optional<std::string> eventWatchLine(std::string_view watch)
{
    return knownCommand(watch, "observe", 1,
        [](std::string_view word) { return isGameNumber(word) || isHandle(word); });
}

std::optional<std::string> eventJoinLine(std::string_view join)
{
    // "EXAMINE bob %3" gives "examine bob %3", while a third argument gives no command.
    return knownCommand(join, "examine", 2, isExamineArgument);
}

std::optional<std::string> libraryRequest(std::string_view text)
{
    return knownCommand(text, "liblist", 2,
        [](std::string_view word) { return isHandle(word) || isGameNumber(word); });
}

} // namespace corvane::protocol
