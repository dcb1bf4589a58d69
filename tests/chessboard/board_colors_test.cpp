/*
 * Pins the colours, texture files and holdings tiles that numeric choices lead to. Each lookup
 * depends on its arguments alone, so the tests are tables of inputs and results. A choice without
 * a plain colour gives no value, and a choice without a file gives an empty text, which callers
 * have to tell from a real result.
 */
#include "chessboard/board_colors.h"

#include <gtest/gtest.h>

namespace corvane::chessboard {
namespace {

    using platform::Color;

    TEST(BoardColors, BackgroundsRunningAndOver)
    {
        // A texture choice has a plain colour only when embedded: 9 then gives the same colour as
        // beige, and 10 with a finished game the same as papaya over. Not embedded, 9 gives no
        // colour, just as the unknown choices 0 and 11 do.
        const struct {
            const char* name;
            int choice;
            bool over;
            bool embedded;
            std::optional<Color> expected;
        } cases[] = {
            { "sky while the game runs", 1, false, false, Color { 55, 184, 240, 255 } },
            { "sky once it has a result", 1, true, false, Color { 155, 234, 255, 255 } },
            { "white", 2, false, false, Color { 255, 255, 255, 255 } },
            { "mint", 3, false, false, Color { 155, 255, 224, 255 } },
            { "gray", 4, false, false, Color { 190, 190, 190, 255 } },
            { "sand", 5, false, false, Color { 238, 221, 130, 255 } },
            { "beige", 7, false, false, Color { 245, 245, 220, 255 } },
            { "papaya", 8, false, false, Color { 255, 235, 205, 255 } },
            { "dark", 6, false, true, Color { 0, 0, 0, 255 } },
            { "papaya over", 8, true, false, Color { 250, 250, 250, 255 } },
            { "texture on a small board", 9, false, true, Color { 245, 245, 220, 255 } },
            { "texture on a small board, over", 10, true, true, Color { 250, 250, 250, 255 } },
            { "texture on the Board tab's board", 9, false, false, std::nullopt },
            { "unknown choice", 11, false, true, std::nullopt },
            { "no choice", 0, false, true, std::nullopt },
        };
        for (const auto& c : cases)
            EXPECT_EQ(backgroundColor(c.choice, c.over, c.embedded), c.expected) << c.name;
    }

    TEST(BoardColors, TexturesAndText)
    {
        EXPECT_EQ(textureFile(9), "textures/grain-pattern-2.jpeg");
        EXPECT_EQ(textureFile(10), "textures/wood_grain_2.png");
        // Choice 8 is a plain colour, so it has no texture file.
        EXPECT_EQ(textureFile(8), "");
        // Text is white on the black background of choice 6 and black on sand. The extra
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ(textColor(6), (Color { 255, 255, 255, 255 }));
        EXPECT_EQ(textColor(5), (Color { 0, 0, 0, 255 }));
    }

    TEST(BoardColors, HoldingsTilesOfTheThreeHighestSchemes)
    {
        // Only schemes 5 to 7 have tile files; the rows on either side, with 4, 8 and a negative
        // number, pin the ends of that range.
        const struct {
            const char* name;
            int scheme;
            bool light;
            std::string_view expected;
        } cases[] = {
            { "custom colours", 0, true, "" },
            { "fourth scheme", 4, false, "" },
            { "fifth, light", 5, true, "tiles/olight.gif" },
            { "fifth, dark", 5, false, "tiles/odark.gif" },
            { "sixth, light", 6, true, "tiles/wdlight.png" },
            { "sixth, dark", 6, false, "tiles/wddark2.png" },
            { "seventh, light", 7, true, "tiles/mlight.gif" },
            { "seventh, dark", 7, false, "tiles/mdark.gif" },
            { "past the last scheme", 8, true, "" },
            { "negative", -1, false, "" },
        };
        // The second argument stays at 7 in every row, so only the scheme and the light flag vary
        // here.
        for (const auto& c : cases)
            EXPECT_EQ(holdingsTileFile(c.scheme, 7, c.light), c.expected) << c.name;
    }

} // namespace
} // namespace corvane::chessboard
