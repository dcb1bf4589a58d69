#include "session/chat_log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvane::session {

namespace {

    const std::string& outOfBoundText()
    {
        static const std::string text(ChatLog::outOfBound);
        return text;
    }

    // The block a game-list or finger row belongs to: "game_" list "_" player for a game-list row
    // "game_<list>_<player>_<row>" (which also names the list's header entry), the row's own type
    // for a finger row "server_text_finger_<name>". Only a type of exactly four "_"-separated parts
    // names a block.
    std::optional<std::string_view> blockKey(std::string_view type)
    {
        std::array<std::size_t, 3> cuts {};
        std::size_t count = 0;
        for (std::size_t at = 0; at < type.size(); ++at) {
            if (type[at] != '_')
                continue;
            if (count == cuts.size())
                return std::nullopt;
            cuts[count++] = at;
        }
        if (count != cuts.size())
            return std::nullopt;
        const auto third = type.substr(cuts[1] + 1, cuts[2] - cuts[1] - 1);
        return third == "finger" ? type : type.substr(0, cuts[2]);
    }

} // namespace

ChatLog::ChatLog()
    : slots_(capacity)
{
}

const ChatLog::Entry& ChatLog::at(int index) const
{
    return slots_[static_cast<std::size_t>((bottom_ + index) % capacity)];
}

void ChatLog::addChat(std::string_view text, std::string_view type)
{
    if (total_ == capacity) {
        // Full: the newest takes the oldest entry's slot.
        bottom_ = (bottom_ + 1) % capacity;
        --total_;
    }
    auto& slot = slots_[static_cast<std::size_t>((bottom_ + total_) % capacity)];
    slot.text.assign(text);
    slot.type.assign(type);
    ++total_;
    if (listener_ != nullptr)
        listener_->chatAdded(*this, type);
}

const std::string& ChatLog::getChatAt(int index) const
{
    return index >= 0 && index < total_ ? at(index).text : outOfBoundText();
}

const std::string& ChatLog::getTypeAt(int index) const
{
    return index >= 0 && index < total_ ? at(index).type : outOfBoundText();
}

int ChatLog::getBottom(
    std::string_view selector, const SplitChannelDictionary* splitDictionary, int limit) const
{
    const auto matches = [&](const std::string& type) {
        if (selector == chat_type::split)
            return splitDictionary != nullptr && splitDictionary->contains(type);
        if (selector == chat_type::otherSplit)
            return splitDictionary == nullptr || !splitDictionary->contains(type);
        return type == selector;
    };
    int matching = 0;
    for (int index = 0; index < total_; ++index)
        matching += matches(at(index).type) ? 1 : 0;
    const int window = std::max(limit, 0);
    if (matching <= window)
        return 0;
    // Skip the oldest (matching - window) matching entries; the window starts right after them.
    int toSkip = matching - window;
    for (int index = 0; index < total_; ++index) {
        if (matches(at(index).type) && --toSkip == 0)
            return index + 1;
    }
    return 0;
}

template <typename Keep> void ChatLog::keepOnly(Keep keep)
{
    std::vector<Entry> kept;
    for (int index = 0; index < total_; ++index) {
        auto& entry = slots_[static_cast<std::size_t>((bottom_ + index) % capacity)];
        if (keep(entry.type))
            kept.push_back(std::move(entry));
    }
    std::vector<Entry> fresh(capacity);
    std::move(kept.begin(), kept.end(), fresh.begin());
    slots_ = std::move(fresh);
    bottom_ = 0;
    total_ = static_cast<int>(kept.size());
}

void ChatLog::removeGameListOrFinger(std::string_view type)
{
    const auto found = blockKey(type);
    if (!found)
        return;
    // Copied: the caller's text may be one of the entries about to move.
    const std::string key(*found);
    // The key itself or the key followed by "_": a player whose name merely begins with the
    // same letters has a block of its own and keeps it.
    const std::string rowPrefix = key + "_";
    keepOnly([&](const std::string& entryType) {
        return entryType != key && !entryType.starts_with(rowPrefix);
    });
}

void ChatLog::clearChat()
{
    keepOnly([](const std::string& type) {
        return type == chat_type::serverText || type == chat_type::botTell
            || type == chat_type::notify || type == chat_type::typed;
    });
}

std::vector<std::string> ChatLog::typeArray() const
{
    std::vector<std::string> types;
    types.reserve(static_cast<std::size_t>(total_));
    for (int index = 0; index < total_; ++index)
        types.push_back(at(index).type);
    return types;
}

} // namespace corvane::session
