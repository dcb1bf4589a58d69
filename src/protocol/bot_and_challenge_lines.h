// Readers of server texts that act outside the chat logs: a challenge line, a notice that a
// challenge was withdrawn or replaced, a failed tournament join, and the tournament-director
// bot's reply with the tournament's four web links. The parse steps are pure.
#pragma once

#include "protocol/parser_context.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// The challenger of a withdrawn or replaced challenge, none for any other line.
std::optional<std::string> withdrawnChallenger(std::string_view line);

struct BotLinks {
    std::string info;
    std::string standings;
    std::string grid;
    std::string games;
};

// "info LINK stand LINK grid LINK games LINK" (backslash-n pairs removed first); none unless all
// four links begin with "http".
std::optional<BotLinks> parseBotLinks(std::string_view text);

// "Challenge: ..." queues a challenge popup.
void processChallenge(ParserContext& context, std::string_view line);
void processChallengeWithdrawn(ParserContext& context, std::string_view line);
void checkForJoinFailure(ParserContext& context, std::string_view text);
// True when `text` was the awaited links reply of the pending bot and has been used.
bool checkForTourninfo(ParserContext& context, std::string_view bot, std::string_view text);

} // namespace corvane::protocol
