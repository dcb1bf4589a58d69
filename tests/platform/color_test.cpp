/*
 * Checks colours read from and written as hex text, and colours built from fractions.
 */
#include "platform/color.h"

#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

    TEST(Color, TextRoundTripsAndRejectsMalformed)
    {
        const Color teal { 0x12, 0xAB, 0xCD, 0x80 };
        EXPECT_EQ(teal.toText(), "#12ABCD80");
        EXPECT_EQ(Color::fromText("#12abcd80"), teal);
        EXPECT_EQ(Color::fromText("#12ABCD"), (Color { 0x12, 0xAB, 0xCD, 0xFF }));
        for (const char* bad : { "", "#", "12ABCD80", "#12ABCD8", "#12ABCG80", "#12ABCD8000" })
            EXPECT_EQ(Color::fromText(bad), std::nullopt) << bad;
    }

    TEST(Color, ComponentsAreClampedAndRounded)
    {
        // 0.5 of 255 is 127.5 and rounds up to 128, 1.2 is held to 255, -0.1 to 0, and alpha is
        // full when not given.
        EXPECT_EQ(Color::fromComponents(0.5, 1.2, -0.1), (Color { 128, 255, 0, 255 }));
    }

} // namespace
} // namespace corvane::platform
