/*
 * Splits a line into its first word and the trimmed rest, then tries the readings in order:
 * "setboard", the table of plain words, a move. What fits none of them becomes a default Command,
 * whose kind is unknown.
 */
#include "xboard/xboard_command.h"

#include "rules/move_text.h"
#include "text/trimmed_text.h"

#include <array>
#include <utility>

namespace corvane::xboard {

namespace {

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
    // Reading the move and writing it afresh is what brings "e7e8q" and "e7e8=Q" to one spelling.
    const auto move = rules::boardMoveOfText(text);
    return move ? std::optional<std::string>(rules::coordinateText(*move)) : std::nullopt;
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
    // A plain word with text after it matches nothing: "quit now" passes over this table and, its
    // rest not being empty, over the move test too, so it ends as unknown.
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
