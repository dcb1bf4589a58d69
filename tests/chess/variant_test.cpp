#include "chess/variant.h"

#include <gtest/gtest.h>

namespace corvane::chess {
namespace {

    TEST(Variant, NamesMapBothWays)
    {
        for (const VariantInfo& info : kVariants) {
            EXPECT_EQ(variantName(info.variant), info.name);
            EXPECT_EQ(variantNamed(info.name), info.variant) << info.name;
        }
        EXPECT_FALSE(variantNamed("chess"));
        EXPECT_FALSE(variantNamed("Losers"));
    }

} // namespace
} // namespace corvane::chess
