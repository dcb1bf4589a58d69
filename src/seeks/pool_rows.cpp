/*
 * Builds the Pool segment's rows: the withdraw row first for everyone, then either a notice or the
 * pools.
 */
#include "seeks/pool_rows.h"

#include "platform/localized.h"
#include "protocol/seek_commands.h"

namespace corvane::seeks {

std::vector<PoolRow> poolRows(bool guest)
{
    using protocol::Pool;
    std::vector<PoolRow> rows {
        { platform::localized("Withdraw Challenges/Offers"),
            protocol::withdrawChallengesCommand() },
    };
    if (guest) {
        // Without a command, choosing this row sends nothing and leaves the panel open.
        rows.push_back({ "Pools are Rated. Guests can play Unrated.", std::nullopt });
        return rows;
    }
    // A pool row shows the very name it sends.
    for (Pool pool : { Pool::ThreeMinute, Pool::FiveMinute, Pool::FifteenMinute,
             Pool::TwentyFiveMinute, Pool::Chess960 }) {
        // One string serves as both label and command, so the two cannot drift apart.
        const std::string command = protocol::poolCommand(pool);
        rows.push_back({ command, command });
    }
    return rows;
}

} // namespace corvane::seeks
