/*
 * Passes each number text through one lookup and compares the variant name that comes back.
 */
#include "chess/server_variants.h"

#include <gtest/gtest.h>

#include <utility>

namespace corvane::chess {
namespace {

    TEST(VariantNames, VariantNamesByExactNumberText)
    {
        // The text is matched as it stands: "23" gives zhouse, while "023", " 23" and an empty
        // text all fall to "Wild".
        const std::pair<const char*, const char*> rows[] { { "0", "Chess" }, { "4", "Shuffle" },
            { "7", "3 Pawns" }, { "13", "Odds" }, { "17", "Loser's" }, { "22", "960" },
            { "23", "zhouse" }, { "28", "Shatranj" }, { "29", "Wild" }, { "023", "Wild" },
            { " 23", "Wild" }, { "", "Wild" } };
        for (const auto& [number, name] : rows)
            EXPECT_EQ(variantNameForWildNumber(number), name) << number;
    }

} // namespace
} // namespace corvane::chess
