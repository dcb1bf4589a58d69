/*
 * Keeps the chosen colours in an array of slots and translates between a chat type's text and its
 * slot, for lookups as well as for storage. A lookup through the free getColor asks the array
 * first and turns to the table of defaults when the slot is black. The constructor reads nothing
 * from the user defaults, so loadColors has to run before stored colours show. It also has to run
 * before saveColors, which removes the stored entry of a slot that is still black.
 */
#include "console/chat_colors.h"

#include <array>
#include <cmath>

namespace corvane::console {

namespace {

    constexpr platform::Color black { 0, 0, 0, 255 };

    // The named chat types in the order they are matched, with their slots.
    struct NamedSlot {
        std::string_view type;
        int slot;
    };
    // Serves both directions, text to slot in getColor and slot to text in getColorTypeFromNumber,
    // so a new named type needs its row here to be found either way.
    constexpr std::array<NamedSlot, 7> namedSlots { {
        { session::chat_type::serverText, ChatColors::lineNumber() },
        { session::chat_type::typedText, ChatColors::typedNumber() },
        { session::chat_type::botTell, ChatColors::qtellNumber() },
        { session::chat_type::shout, ChatColors::shoutNumber() },
        { session::chat_type::sShout, ChatColors::sshoutNumber() },
        { session::chat_type::tell, ChatColors::tellNumber() },
        { session::chat_type::notify, ChatColors::notifyNumber() },
    } };

    // Only the letters a to z are changed, by arithmetic and not by the locale; other bytes pass
    // through as they are.
    std::string trimmedUpper(std::string_view text)
    {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        std::string upper(text);
        for (auto& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        return upper;
    }

    // The leading hexadecimal digits of a two-character component; none read as 0.
    std::uint8_t hexComponent(std::string_view pair)
    {
        // "F3" gives 15 * 16 + 3 = 243. Only capital letters count as digits, so the text must
        // have gone through trimmedUpper first. Two digits reach 255 at most, which fits the
        // result.
        int value = 0;
        for (const char c : pair) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * 16 + digit;
        }
        return static_cast<std::uint8_t>(value);
    }

    struct DefaultColor {
        std::string_view type;
        double red, green, blue, alpha;
    };

    // Matched on the whole text, so channel "22" does not pick up the colour of "221".
    constexpr std::array<DefaultColor, 16> defaults { {
        { "notify", 1, 0.25, 0, 1 },
        { "server_text", 0.9, 0.9, 0.9, 1 },
        { "tell", 1, 1, 0, 0.8 },
        { "typed_text", 0.1, 0.2, 0.9, 1 },
        { "s-shout", 1, 1, 1, 1 },
        { "shout", 1, 0, 0, 1 },
        { "1", 0.9, 0.5, 0.5, 1 },
        { "2", 0.1, 0.8, 0.4, 1 },
        { "221", 0.4, 0, 0.8, 1 },
        { "97", 0.8, 0.5, 0.4, 1 },
        { "103", 0.7, 0.5, 0.4, 1 },
        { "250", 0.8, 0.5, 0.4, 1 },
        { "283", 0.8, 0.7, 1, 1 },
        { "165", 0.8, 0.7, 1, 1 },
        { "34", 0.7, 0.8, 0.9, 1 },
        { "43", 0.9, 0, 0.4, 1 },
    } };

} // namespace

ChatColors::ChatColors(platform::UserDefaults& defaults)
    : defaults_(defaults)
{
    // This parses to opaque black, so a new object has no chosen colour in any slot.
    channelColorsArray_.fill(colorWithHexString("000000"));
    setSplit_Channels("*");
}

void ChatColors::setSplit_Channels(std::string_view text)
{
    splitChannels_.clear();
    splitChannelDictionary_.clear();
    // The loop runs at least once, so an empty text still leaves one empty piece. "250  tell" with
    // two blanks gives "250", "" and "tell". The list keeps order and repeats, while the
    // dictionary holds each piece once for lookups.
    while (true) {
        const auto blank = text.find(' ');
        // With no blank left the length is npos, and substr takes the whole rest as the last
        // piece.
        const auto piece = std::string(text.substr(0, blank));
        splitChannels_.push_back(piece);
        splitChannelDictionary_.insert_or_assign(piece, piece);
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
}

bool ChatColors::isSplitChannel(std::string_view type) const
{
    // Game-list types continue after the prefix, so one entry for game lists in the set has to
    // cover them all. A type that gets no match here can still be in the set under its own full
    // text.
    if (type.starts_with(session::chat_type::gamePrefix)
        && splitChannelDictionary_.contains(session::chat_type::gameList))
        return true;
    return splitChannelDictionary_.contains(type);
}

std::optional<platform::Color> ChatColors::getColor(std::string_view type) const
{
    const auto chosen = [&](int slot) -> std::optional<platform::Color> {
        const auto& color = channelColorsArray_[static_cast<std::size_t>(slot)];
        if (color == black)
            return std::nullopt;
        return color;
    };
    // Channels are settled by number before any name is compared. The upper limit keeps a type
    // such as "401" away from the named slots: it matches nothing further down and gets no colour.
    const int number = session::chatTypeNumber(type);
    if (number >= 1 && number <= 399)
        return chosen(number);
    // Game-list rows are drawn in black whatever the console's default is.
    if (type.starts_with(session::chat_type::gamePrefix))
        return black;
    for (const auto& named : namedSlots) {
        if (type == named.type)
            return chosen(named.slot);
    }
    return std::nullopt;
}

platform::Color ChatColors::colorWithHexString(std::string_view text)
{
    constexpr platform::Color fallback { 255, 173, 100, 255 };
    std::string digits = trimmedUpper(text);
    // The prefix goes before the length is tested: "0xFF8000" leaves "FF8000", which gives 255,
    // 128, 0. "0x1234" is six characters long as typed but leaves only four, so it gets the
    // fallback.
    if (digits.size() > 5 && digits.starts_with("0X"))
        digits.erase(0, 2);
    if (digits.size() != 6)
        return fallback;
    const std::string_view view(digits);
    return { hexComponent(view.substr(0, 2)), hexComponent(view.substr(2, 2)),
        hexComponent(view.substr(4, 2)), 255 };
}

// The result doubles as the key in the user defaults, so changing a name here would orphan the
// colours stored under it. Slots without a name give their number, slot 250 "250".
std::string ChatColors::getColorTypeFromNumber(int slot)
{
    for (const auto& named : namedSlots) {
        if (slot == named.slot)
            return std::string(named.type);
    }
    return std::to_string(slot);
}

void ChatColors::saveAColor(const platform::Color& color, std::string_view key)
{
    defaults_.setValue(key, color.toText());
}

std::optional<platform::Color> ChatColors::getAColor(std::string_view key) const
{
    const auto stored = defaults_.value(key);
    if (!stored)
        return std::nullopt;
    return platform::Color::fromText(*stored);
}

void ChatColors::loadColors()
{
    // A slot with nothing stored keeps the colour it has in memory; loading does not reset it to
    // black.
    for (int slot = 0; slot < max(); ++slot) {
        if (const auto color = getAColor(getColorTypeFromNumber(slot)))
            channelColorsArray_[static_cast<std::size_t>(slot)] = *color;
    }
}

void ChatColors::saveColors()
{
    for (int slot = 0; slot < max(); ++slot) {
        const auto type = getColorTypeFromNumber(slot);
        // getColor gives none for a black slot, which separates colours to store from entries to
        // remove. It also gives none for "0" and "407", so the first and last slots are never
        // written, and the range test below keeps their keys from being removed too.
        if (const auto color = getColor(type))
            saveAColor(*color, type);
        else if (slot >= 1 && slot < max() - 1)
            // Black means no colour chosen: a colour stored earlier must not come back.
            defaults_.removeValue(type);
    }
    // Called once after the loop, so that all the changes go out together and not slot by slot.
    defaults_.synchronize();
}

platform::Color defaultChatColors(std::string_view type)
{
    for (const auto& entry : defaults) {
        if (entry.type == type)
            return platform::Color::fromComponents(entry.red, entry.green, entry.blue, entry.alpha);
    }
    return platform::Color::fromComponents(0.9, 0.5, 0, 1);
}

platform::Color getColor(const ChatColors* colors, std::string_view type)
{
    // A finger block reads like any other server text.
    if (type.starts_with("server_text_finger"))
        type = session::chat_type::serverText;
    // The type was replaced before both lookups, so a finger block follows the chosen server-text
    // colour as well as its default.
    if (colors) {
        if (const auto chosen = colors->getColor(type))
            return *chosen;
    }
    return defaultChatColors(type);
}

} // namespace corvane::console
