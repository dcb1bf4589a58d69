// The repetition test against the game's records.
#include "quorix/game_history.h"

namespace corvane::quorix {

bool GameHistory::repeats(const int board[65], bool engineIsWhite) const
{
    // The records keep real colours; a Black engine's codes are the other way round.
    static constexpr int swap[13] = { 0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6 };
    for (const Record& record : records_) {
        if (record[70] != 1)
            continue;
        bool same = true;
        for (int s = 1; s <= 64 && same; ++s) {
            const int code = record[s - 1];
            same = (engineIsWhite || code < 0 || code > 12 ? code : swap[code]) == board[s];
        }
        if (same)
            return true;
    }
    return false;
}

} // namespace corvane::quorix
