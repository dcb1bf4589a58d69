/*
 * Looks up a display name for a wild number by a linear search through a constant table. The names
 * are views of string literals, so they stay valid for the whole run.
 */
#include "chess/server_variants.h"

#include <array>
#include <utility>

namespace corvane::chess {

namespace {

    // The size must match the rows: a spare row would hold empty text and match an empty number.
    // Some numbers share a name ("1" to "4" are all "Shuffle"), so a name can't be turned back
    // into its number.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kVariantNames { {
        { "0", "Chess" },
        { "1", "Shuffle" },
        { "2", "Shuffle" },
        { "3", "Shuffle" },
        { "4", "Shuffle" },
        { "5", "Reversed" },
        { "6", "Empty" },
        { "7", "3 Pawns" },
        { "8", "Advanced" },
        { "9", "2Kings" },
        { "10", "Odds" },
        { "11", "Odds" },
        { "12", "Odds" },
        { "13", "Odds" },
        { "14", "Rook Odds" },
        { "15", "BN" },
        { "16", "Krieg" },
        { "17", "Loser's" },
        { "18", "w18" },
        { "19", "KNNkp" },
        { "20", "w20" },
        { "21", "Thematic" },
        { "22", "960" },
        { "23", "zhouse" },
        { "24", "Bug" },
        { "25", "3Checks" },
        { "26", "Giveaway" },
        { "27", "Atomic" },
        { "28", "Shatranj" },
    } };

} // namespace

std::string_view variantNameForWildNumber(std::string_view wildNumber)
{
    for (const auto& [number, name] : kVariantNames) {
        if (number == wildNumber)
            return name;
    }
    return "Wild";
}

} // namespace corvane::chess
