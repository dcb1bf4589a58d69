/*
 * Collects the chat types that can be sent to the top console and turns the user's marks into the
 * split set's text. The candidates come first, read from the log; the same list then goes to
 * splitMembersAmong, which keeps those the colour manager holds as split. The marks start empty
 * and stay apart from that membership, so neither function changes the set.
 */
#include "console/top_console_choices.h"

#include "console/chat_colors.h"
#include "session/chat_log.h"
#include "session/chat_type.h"

#include <algorithm>

namespace corvane::console {

namespace {
    bool contains(const std::vector<std::string>& list, std::string_view item)
    {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
}

std::vector<std::string> topConsoleCandidates(const session::ChatLog& log)
{
    namespace t = session::chat_type;
    std::vector<std::string> rows { std::string(t::serverText), std::string(t::typedText),
        std::string(t::shout), std::string(t::sShout), std::string(t::tell), std::string(t::notify),
        std::string(t::botTell), std::string(t::gameList) };
    for (int i = log.total() - 1; i >= 0; --i) {
        const std::string& type = log.getTypeAt(i);
        if (session::chatTypeNumber(type) >= 1 && !contains(rows, type))
            rows.push_back(type);
    }
    return rows;
}

std::vector<std::string> splitMembersAmong(
    const std::vector<std::string>& candidates, const console::ChatColors& manager)
{
    std::vector<std::string> members;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(members),
        [&](const std::string& row) { return manager.isSplitChannel(row); });
    return members;
}

void TopConsoleMarks::toggle(std::string_view row)
{
    const auto at = std::find(marked_.begin(), marked_.end(), row);
    if (at != marked_.end())
        marked_.erase(at);
    else
        marked_.emplace_back(row);
}

bool TopConsoleMarks::isMarked(std::string_view row) const
{
    return contains(marked_, row);
}

std::string TopConsoleMarks::splitSetText() const
{
    // Marking "1" and then "50" gives " 1 50", leading blank included.
    std::string text;
    for (const auto& row : marked_)
        text += " " + row;
    return text;
}

} // namespace corvane::console
