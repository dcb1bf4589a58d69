/*
 * Builds the one-line block and report commands, testing the name before joining anything so that
 * a blank or extra word from chat can't slip in as part of it.
 */
#include "protocol/chat_policy_commands.h"

#include "protocol/handles.h"
#include "text/utf8.h"

#include <algorithm>

namespace corvane::protocol {

namespace {
    constexpr std::size_t maxReportCharacters = 400;
} // namespace

std::optional<std::string> blockCommand(std::string_view name)
{
    if (!isHandle(name))
        return std::nullopt;
    return "multi +censor " + std::string(name);
}

std::optional<std::string> reportCommand(std::string_view name, std::string_view text)
{
    if (!isHandle(name))
        return std::nullopt;
    std::string command = "multi complain " + std::string(name) + " " + std::string(text);
    // Pasted text may hold line breaks; the report stays one command.
    std::replace_if(
        command.begin(), command.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    // The limit covers the command's own words too: a 17-character name uses 15 + 17 + 1 = 33
    // characters, leaving 367 for the text.
    return std::string(text::firstCharacters(command, maxReportCharacters));
}

} // namespace corvane::protocol
