/*
 * Checks the variant table in both directions, then the separate set of names used in PGN. Table
 * names must match exactly, while PGN reading takes several spellings and letter cases but writing
 * gives one fixed form.
 */
#include "chess/variant.h"

#include <gtest/gtest.h>

namespace corvane::chess {
namespace {

    TEST(Variant, NamesMapBothWays)
    {
        // Walking the table itself covers new entries, and two entries sharing a name would fail,
        // since a name can lead back to one variant only.
        for (const VariantInfo& info : kVariants) {
            EXPECT_EQ(variantName(info.variant), info.name);
            EXPECT_EQ(variantNamed(info.name), info.variant) << info.name;
        }
        EXPECT_FALSE(variantNamed("chess"));
        EXPECT_FALSE(variantNamed("Losers"));
    }

    TEST(Variant, PgnNames)
    {
        const std::pair<Variant, const char*> written[] = { { Variant::Chess, "" },
            { Variant::Chess960, "Chess960" }, { Variant::Crazyhouse, "Crazyhouse" },
            { Variant::Atomic, "Atomic" }, { Variant::ThreeChecks, "Three-check" },
            { Variant::Losers, "Losers" }, { Variant::Giveaway, "Giveaway" } };
        for (const auto& [variant, name] : written) {
            EXPECT_EQ(pgnVariantName(variant), name);
            // Chess is written as an empty text, which reads back as no variant, so it has no
            // round trip to check.
            if (*name) {
                EXPECT_EQ(variantFromPgnName(name), variant) << name;
            }
        }
        const std::pair<const char*, std::optional<Variant>> read[]
            = { { "Three checks", Variant::ThreeChecks }, { "three-check", Variant::ThreeChecks },
                  { "Three Checks", Variant::ThreeChecks }, { "Loser's chess", Variant::Losers },
                  { "LOSERS", Variant::Losers }, { "Loser's", Variant::Losers },
                  { "Standard", Variant::Chess }, { "chess", Variant::Chess },
                  { "From Position", Variant::Chess }, { "Suicide", std::nullopt },
                  { "", std::nullopt } };
        for (const auto& [name, variant] : read)
            EXPECT_EQ(variantFromPgnName(name), variant) << name;
    }

} // namespace
} // namespace corvane::chess
