/*
 * Turns typed text into the line for the server, sends it and records it in the chat log.
 * sendTypedLine composes first and then decides about the echo from the finished line, so prefix
 * and line end are already in what it compares. The send comes before the log entry, and a failed
 * send leaves the log as it was.
 */
#include "console/typed_line.h"

#include "platform/localized.h"
#include "protocol/send_line.h"

#include <array>
#include <utility>

namespace corvane::console {

std::string composeTypedLine(std::string_view text, std::string_view prefix)
{
    std::string line;
    // With prefix "tell bob" the text "hi" becomes "tell bob hi" plus the line end, while "/hi"
    // keeps its own form.
    if (prefix == platform::localized("Command") || text.starts_with('/') || prefix.empty())
        line = text;
    else
        line = std::string(prefix) + " " + std::string(text);
    if (line.find('\n') == std::string::npos)
        line += '\n';
    return straightenQuotes(line);
}

std::string straightenQuotes(std::string_view text)
{
    static const std::array<std::pair<std::string_view, char>, 4> folds { {
        { "\u201C", '"' },
        { "\u201E", '"' },
        { "\u2019", '\'' },
        { "\u201D", '"' },
    } };
    std::string result(text);
    for (const auto& [curly, straight] : folds) {
        // A curly mark takes three bytes in UTF-8 and its replacement one, so the search goes on
        // one byte after the match.
        for (auto at = result.find(curly); at != std::string::npos; at = result.find(curly, at + 1))
            result.replace(at, curly.size(), 1, straight);
    }
    return result;
}

bool echoesTypedLine(std::string_view sentLine, bool examining)
{
    return !(examining && (sentLine == "\n" || sentLine == " \n"));
}

bool sendEchoed(protocol::CommandSender& sender, session::ChatLog& log, std::string_view line,
    std::string_view echoType)
{
    if (!sender.send(line))
        return false;
    log.addChat(protocol::prepareLine(line), echoType);
    return true;
}

bool sendTypedLine(protocol::CommandSender& sender, session::ChatLog& log, std::string_view text,
    std::string_view prefix, bool examining)
{
    const std::string line = composeTypedLine(text, prefix);
    if (!echoesTypedLine(line, examining))
        return sender.send(line);
    return sendEchoed(sender, log, line, session::chat_type::typedText);
}

} // namespace corvane::console
