// The chat log: a bounded ring of (text, chat type) entries from which the consoles draw. It
// holds at most 1,600 entries; adding to a full log drops the oldest in the same step. Entries
// are addressed by logical index, 0 the oldest held and total() - 1 the newest, and keep the
// order in which they were added, also after removals. Its listener hears of every new entry.
#pragma once

#include "session/chat_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

class ChatLog;

class ChatLogListener {
public:
    virtual ~ChatLogListener() = default;
    virtual void chatAdded(const ChatLog& log, std::string_view type) = 0;
};

class ChatLog {
public:
    static constexpr int capacity = 1600;
    // What getChatAt and getTypeAt answer for an index that holds no entry; callers that scan
    // every position rely on it being neither a chat type nor a channel number.
    static constexpr std::string_view outOfBound = "array out of bound\n";

    ChatLog();

    void addChat(std::string_view text, std::string_view type);
    // Not owned; may be null.
    void setListener(ChatLogListener* listener) { listener_ = listener; }
    const std::string& getChatAt(int index) const;
    const std::string& getTypeAt(int index) const;

    // The logical index at which a console's window of the newest `limit` entries matching
    // `selector` starts: "split" matches the types that are keys of `splitDictionary`,
    // "othersplit" those that are not (no dictionary: nothing and everything), any other
    // selector its own type. Non-matching entries may lie inside the window.
    int getBottom(
        std::string_view selector, const SplitChannelDictionary* splitDictionary, int limit) const;

    // Removes the whole game-list or finger block that a row of type `type` belongs to.
    void removeGameListOrFinger(std::string_view type);
    // Keeps only server text, bot tells, notices and the user's echoed commands.
    void clearChat();

    int total() const { return total_; }
    int max() const { return capacity; }
    // The chat types of all held entries, oldest first.
    std::vector<std::string> typeArray() const;

private:
    struct Entry {
        std::string text;
        std::string type;
    };

    const Entry& at(int index) const;
    template <typename Keep> void keepOnly(Keep keep);

    std::vector<Entry> slots_;
    int bottom_ = 0;
    int total_ = 0;
    ChatLogListener* listener_ = nullptr;
};

} // namespace corvane::session
