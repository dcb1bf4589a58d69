// Builders of the find-a-game commands: the user's own seek, the pools, withdrawing open
// challenges and offers, and accepting another player's seek. Each result is one line without
// "\n"; the sender adds it.
#pragma once

#include "settings/seek_form_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// "multi seek TIME INC MIN-MAX wWILD r|u f|n". A maximum of exactly 4000 means no upper limit and
// goes out as 9999. A guest cannot play rated, so a guest's seek is unrated whatever the form
// says; the form itself is not changed.
std::string seekCommand(const settings::SeekFormValues& form, bool guest);

// The server's pools, each joined by sending its name as the whole line.
enum class Pool { ThreeMinute, FiveMinute, FifteenMinute, TwentyFiveMinute, Chess960 };
std::string poolCommand(Pool pool);

// "multi match": withdraws the user's open challenges and offers.
std::string withdrawChallengesCommand();

// "multi play INDEX" accepts the seek the server numbered INDEX. The index comes from the
// server, so anything but a plain number is refused rather than sent as more words.
std::optional<std::string> playSeekCommand(std::string_view index);

} // namespace corvane::protocol
