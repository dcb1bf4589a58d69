#include "xboard/xboard_command.h"

#include "text/trimmed_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace corvane::xboard {

namespace {

    bool isSquare(std::string_view text)
    {
        return text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1'
            && text[1] <= '8';
    }

    char promotionLetter(char c)
    {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper == 'Q' || upper == 'R' || upper == 'B' || upper == 'N' ? upper : '\0';
    }

    // Commands that carry nothing, by their word.
    constexpr std::array<std::pair<std::string_view, CommandKind>, 8> kPlainCommands { {
        { "new", CommandKind::newGame },
        { "level", CommandKind::level },
        { "post", CommandKind::post },
        { "hard", CommandKind::hard },
        { "force", CommandKind::force },
        { "analyze", CommandKind::analyze },
        { "exit", CommandKind::exit },
        { "quit", CommandKind::quit },
    } };

} // namespace

std::optional<std::string> normalisedMove(std::string_view text)
{
    if (text.size() < 4 || !isSquare(text.substr(0, 2)) || !isSquare(text.substr(2, 2)))
        return std::nullopt;
    std::string move(text.substr(0, 4));
    std::string_view rest = text.substr(4);
    if (rest.empty())
        return move;
    if (rest.size() == 2 && rest[0] == '=')
        rest.remove_prefix(1);
    if (rest.size() != 1 || promotionLetter(rest[0]) == '\0')
        return std::nullopt;
    move += '=';
    move += promotionLetter(rest[0]);
    return move;
}

Command parseCommand(std::string_view line)
{
    line = text::trimmed(line);
    std::size_t wordEnd = 0;
    while (wordEnd < line.size() && !text::isBlank(line[wordEnd]))
        ++wordEnd;
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = text::trimmed(line.substr(wordEnd));

    if (word == "setboard")
        return { CommandKind::setboard, std::string(rest) };
    for (const auto& [name, kind] : kPlainCommands) {
        // "level 0 1 1" carries a time control, which analysis does not use.
        if (word == name && (rest.empty() || kind == CommandKind::level))
            return { kind, {} };
    }
    if (rest.empty()) {
        if (auto move = normalisedMove(word))
            return { CommandKind::move, std::move(*move) };
    }
    return {};
}

} // namespace corvane::xboard
