/*
 * Checks two readings of the server's wild number: the name for it, and the variant with a flag
 * for whether its moves can be checked. They differ on odd text. The name goes by the whole text,
 * so 023 is just Wild, while the variant goes by the leading number and finds Crazyhouse.
 */
#include "protocol/server_variants.h"

#include <gtest/gtest.h>

#include <utility>

namespace corvane::protocol {
namespace {

    using chess::Variant;

    TEST(VariantNames, VariantNamesByExactNumberText)
    {
        // Text without a name of its own falls back to Wild, even the empty text, which the
        // variant reading below takes as Chess.
        const std::pair<const char*, const char*> rows[] { { "0", "Chess" }, { "4", "Shuffle" },
            { "7", "3 Pawns" }, { "13", "Odds" }, { "17", "Loser's" }, { "22", "960" },
            { "23", "zhouse" }, { "28", "Shatranj" }, { "29", "Wild" }, { "023", "Wild" },
            { " 23", "Wild" }, { "", "Wild" } };
        for (const auto& [number, name] : rows)
            EXPECT_EQ(variantNameForWildNumber(number), name) << number;
    }

    TEST(VariantNames, RecordVariantFromTheWildNumber)
    {
        struct Row {
            const char* number;
            // The two results are independent: 1 has no core variant and yet its moves are
            // checkable, while 23 has one and its moves are not.
            std::optional<Variant> core;
            bool checkable;
        };
        const Row rows[] {
            { "0", Variant::Chess, true },
            { "1", std::nullopt, true },
            { "9", std::nullopt, false },
            { "17", Variant::Losers, true },
            { "22", Variant::Chess960, true },
            { "23", Variant::Crazyhouse, false },
            { "24", std::nullopt, false },
            { "25", Variant::ThreeChecks, true },
            { "26", Variant::Giveaway, true },
            { "27", Variant::Atomic, true },
            { "28", std::nullopt, false },
            { "30", std::nullopt, false },
            // The leading digits count, as the server's datagram fields are read everywhere.
            { "023", Variant::Crazyhouse, false },
            { "", Variant::Chess, true },
        };
        for (const Row& row : rows) {
            const session::ServerVariant variant = serverVariant(row.number);
            EXPECT_EQ(variant.core, row.core) << row.number;
            EXPECT_EQ(variant.movesCheckable, row.checkable) << row.number;
        }
    }

} // namespace
} // namespace corvane::protocol
