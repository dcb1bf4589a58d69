// The rows of the top-console chooser in Split Chat mode: eight fixed chat types, then every
// channel of the main chat log once, newest first. A row is a chat type; the chooser shows it by
// a readable title. The rows the user marks become the split set on Back; rows that are in the
// set when the chooser opens are only highlighted, they count only when the user marks them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {
class ChatLog;
}

namespace corvane::console {

class ChatColors;

std::vector<std::string> topConsoleCandidates(const session::ChatLog& log);

// The candidates that are in the split set now, in candidate order.
std::vector<std::string> splitMembersAmong(
    const std::vector<std::string>& candidates, const console::ChatColors& manager);

// The rows the user marked, in the order marked.
class TopConsoleMarks {
public:
    // A marked row is unmarked, an unmarked one marked.
    void toggle(std::string_view row);
    bool isMarked(std::string_view row) const;
    const std::vector<std::string>& marked() const { return marked_; }
    // The split set text: a blank before every marked row, empty with none marked.
    std::string splitSetText() const;

private:
    std::vector<std::string> marked_;
};

} // namespace corvane::console
