#include "protocol/chat_lines.h"

#include "session/chat_type.h"
#include "text/visible_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace corvane::protocol {

namespace {

    // Field k as one line: a name or a tell is written by other people, and a line break or
    // control character in it must neither start a row that passes for another line nor act.
    std::string field(const Datagram& d, std::size_t k)
    {
        return text::oneLineText(d.field(k));
    }

} // namespace

std::string titlesPart(std::string_view titles)
{
    return titles.empty() ? std::string() : "(" + std::string(titles) + ")";
}

std::string unescapeNewlines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string channelChatType(std::string_view field)
{
    const bool digits = !field.empty() && field.size() <= 3
        && field.find_first_not_of("0123456789") == std::string_view::npos
        && (field.size() == 1 || field[0] != '0');
    if (digits && std::stoi(std::string(field)) <= 399)
        return std::string(field);
    return std::string(session::chat_type::serverText);
}

bool hasRequiredChatFields(const Datagram& d)
{
    struct Required {
        int number;
        std::size_t count;
        std::initializer_list<std::size_t> named; // fields that must not be empty
    };
    // Shapes as the line functions below read them.
    static const std::array<Required, 10> table { {
        { 26, 5, { 1 } },
        { 28, 4, { 0, 1 } },
        // A tell cut for its length may have lost its kind; it reads as an ordinary tell.
        { 31, 3, { 0 } },
        { 32, 4, { 0 } },
        { 64, 1, { 0 } },
        { 65, 1, { 0 } },
        { 77, 2, { 1 } },
        { 82, 4, { 0, 1 } },
        { 83, 3, { 0 } },
        { 152, 3, {} },
    } };
    const auto row = std::find_if(
        table.begin(), table.end(), [&d](const Required& r) { return r.number == d.number; });
    if (row == table.end())
        return true;
    return d.count() >= row->count
        && std::none_of(row->named.begin(), row->named.end(),
            [&d](std::size_t k) { return d.field(k).empty(); });
}

// "\x19(26 GAME NAME TITLES KIND TEXT\x19)"
ChatLine kibitzLine(const Datagram& d, std::string_view stamp)
{
    const char* verb = d.field(3) == "0" ? " whispers: " : " kibitzes: ";
    return { std::string(stamp) + field(d, 1) + titlesPart(field(d, 2)) + verb + field(d, 4) + "\n",
        std::string(session::chat_type::serverText) };
}

// "\x19(28 CHANNEL NAME TITLES TEXT\x19)"
ChatLine channelTellLine(const Datagram& d, std::string_view stamp)
{
    return { std::string(stamp) + field(d, 0) + " " + field(d, 1) + titlesPart(field(d, 2)) + ": "
            + field(d, 3) + "\n",
        channelChatType(d.field(0)) };
}

// "\x19(31 NAME TITLES TEXT KIND\x19)"
ChatLine personalTellLine(const Datagram& d, std::string_view stamp)
{
    const std::string_view kind = d.field(3);
    const char* separator = kind == "0" ? " says: "
        : kind == "4"                   ? " Atells you: "
                                        : " tells you: ";
    return { std::string(stamp) + field(d, 0) + titlesPart(field(d, 1)) + separator + field(d, 2)
            + "\n",
        std::string(session::chat_type::tell) };
}

// "\x19(32 NAME TITLES KIND TEXT\x19)"
std::optional<ChatLine> shoutLine(const Datagram& d)
{
    const std::string name = field(d, 0);
    const std::string text = field(d, 3);
    const std::string titles = titlesPart(field(d, 1));
    const std::string_view kind = d.field(2);
    if (kind == "0")
        return ChatLine { name + titles + " shouts: " + text + "\n", "shout" };
    if (kind == "1")
        return ChatLine { "--> " + name + " " + text + "\n", "shout" };
    if (kind == "2")
        return ChatLine { name + titles + " s-shouts: " + text + "\n", "s-shout" };
    if (kind == "3")
        return ChatLine { name + titles + " announces " + text + "\n", "s-shout" };
    return std::nullopt;
}

// "\x19(64 NAME\x19)" and "\x19(65 NAME\x19)"
ChatLine notifyLine(const Datagram& d, std::string_view stamp, bool arrived)
{
    return { std::string(stamp) + field(d, 0) + (arrived ? " has arrived.\n" : " has departed.\n"),
        std::string(session::chat_type::notify) };
}

// "\x19(77 GAME TEXT\x19)"; the server's text carries its own line end.
ChatLine gameMessageLine(const Datagram& d, std::string_view stamp)
{
    return { std::string(stamp) + d.text(1), std::string(session::chat_type::serverText) };
}

// "\x19(82 CHANNEL BOT TITLES TEXT\x19)"; the server's bots lay their text out in rows, which the
// console keeps.
ChatLine botChannelTellLine(const Datagram& d, std::string_view stamp)
{
    return { unescapeNewlines(std::string(stamp) + " " + d.text(0) + " " + d.text(3)) + "\n",
        channelChatType(d.field(0)) };
}

// "\x19(83 BOT TITLES TEXT\x19)"
ChatLine botTellLine(const Datagram& d)
{
    return { unescapeNewlines(d.field(2)) + "\n", std::string(session::chat_type::botTell) };
}

// "\x19(152 TEXT -1 TEXT\x19)"
ChatLine fingerEndLine(const Datagram& d)
{
    return { d.text(0) + "  " + d.text(2) + "\n", std::string(session::chat_type::serverText) };
}

} // namespace corvane::protocol
