/*
 * Builds menu commands from text shown in the console and returns nothing when a part fails its
 * check. nameCommand takes a bare argument, while quotedCommand and gameListCommand first cut
 * their text with splitAt and require an exact number of parts. The verbs come from fixed strings
 * here, so only checked arguments are copied from the input.
 */
#include "protocol/player_commands.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvane::protocol {

namespace {

    // Empty parts are kept, so there is one part more than there are separators: "a__b" cut at "_"
    // gives "a", "" and "b". The parts are views into text and must not outlive it.
    std::vector<std::string_view> splitAt(std::string_view text, char separator)
    {
        std::vector<std::string_view> parts;
        std::size_t from = 0;
        for (auto at = text.find(separator); at != std::string_view::npos;
             at = text.find(separator, from)) {
            parts.push_back(text.substr(from, at - from));
            from = at + 1;
        }
        parts.push_back(text.substr(from));
        return parts;
    }

    std::string lowerCase(std::string_view text)
    {
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which bytes above 127 can be in a plain char.
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }

    bool isArgument(std::string_view text)
    {
        return isHandle(text) || isGameNumber(text);
    }

    // The row reference that each list's examine-style commands take: the row number, a library
    // row's "%" and number, a stored game's opponent.
    bool isRowReference(std::string_view list, std::string_view index)
    {
        // "%12" passes, while "12" and a lone "%" depend on the missing sign or an empty number
        // and are refused.
        if (list == "liblist")
            return index.starts_with('%') && isGameNumber(index.substr(1));
        if (list == "stored")
            return isHandle(index);
        return isGameNumber(index);
    }

    bool isListName(std::string_view list)
    {
        return list == "history" || list == "stored" || list == "liblist" || list == "search";
    }

} // namespace

std::optional<std::string> nameCommand(NameVerb verb, std::string_view name)
{
    // Observe alone also takes a game number; the other verbs need a handle.
    const bool valid = verb == NameVerb::observe ? isArgument(name) : isHandle(name);
    if (!valid)
        return std::nullopt;
    switch (verb) {
    case NameVerb::finger:
        return "Finger " + std::string(name);
    case NameVerb::observe:
        return "Observe " + std::string(name);
    case NameVerb::history:
        return "History " + std::string(name);
    case NameVerb::liblist:
        return "Liblist " + std::string(name);
    }
    return std::nullopt;
}

std::optional<std::string> quotedCommand(std::string_view command)
{
    // Blanks are counted strictly: "finger  Bob" with two blanks, or "observe 12 " with one at the
    // end, gives three parts and is refused.
    const auto words = splitAt(command, ' ');
    if (words.size() != 2)
        return std::nullopt;
    // The verb matches in any case but goes out in lower case, so "OBSERVE 12" gives "observe 12".
    const auto verb = lowerCase(words[0]);
    if (verb == "observe" && isArgument(words[1]))
        return "observe " + std::string(words[1]);
    if (verb == "finger" && isHandle(words[1]))
        return "finger " + std::string(words[1]);
    return std::nullopt;
}

// Looser than gameListCommand: the first part, player and index are not checked, so a row accepted
// here may still give no command.
bool isGameListRow(std::string_view type)
{
    const auto parts = splitAt(type, '_');
    return parts.size() == 4 && isListName(parts[1]);
}

// "game_history_Bob_3" with examine gives "Examine Bob 3", and "game_search_Bob_3" gives "Examine
// 3". A player or index holding "_" makes a fifth part and is refused.
std::optional<std::string> gameListCommand(GameListVerb verb, std::string_view rowType)
{
    const auto parts = splitAt(rowType, '_');
    if (parts.size() != 4 || parts[0] != "game" || !isListName(parts[1]))
        return std::nullopt;
    const auto list = parts[1];
    const auto player = parts[2];
    const auto index = parts[3];
    // A search list's rows are examined by number alone; the other lists name their owner.
    if ((list != "search" && !isHandle(player)) || !isRowReference(list, index))
        return std::nullopt;
    std::string command = verb == GameListVerb::examine ? "Examine "
        : verb == GameListVerb::logpgn                  ? "logpgn "
                                                        : "Libappend ";
    if (list != "search") {
        command += player;
        command += ' ';
    }
    command += index;
    return command;
}

} // namespace corvane::protocol
