// The rows of the find-a-game panel's Pool segment. A member sees "Withdraw Challenges/Offers"
// and the five pools; a guest, who cannot play the rated pools, sees the withdraw row and a notice
// that does nothing. Choosing a row with a command sends it and closes the panel.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane::seeks {

struct PoolRow {
    std::string text;
    std::optional<std::string> command; // none: the row only informs
};

std::vector<PoolRow> poolRows(bool guest);

} // namespace corvane::seeks
