/*
 * Maps the numbers stored for background and colour scheme to colours and file names. The
 * functions keep no state and share one numbering, in which backgrounds 1 to 8 are plain colours
 * and 9 and 10 are textures. A number out of range gives an empty result, or black in the case of
 * textColor.
 */
#include "chessboard/board_colors.h"

#include <algorithm>
#include <array>

namespace corvane::chessboard {

namespace {

    // The colour while the game runs and the one shown after it is over.
    struct BackgroundPair {
        platform::Color running;
        platform::Color over;
    };

    // Choices 1 to 8, then the colour the small boards use for the two textures.
    constexpr std::array<BackgroundPair, 9> kBackgrounds { {
        { { 55, 184, 240, 255 }, { 155, 234, 255, 255 } },
        { { 255, 255, 255, 255 }, { 235, 235, 235, 255 } },
        { { 155, 255, 224, 255 }, { 225, 250, 214, 255 } },
        { { 190, 190, 190, 255 }, { 240, 240, 240, 255 } },
        { { 238, 221, 130, 255 }, { 253, 236, 220, 255 } },
        { { 0, 0, 0, 255 }, { 50, 50, 50, 255 } },
        { { 245, 245, 220, 255 }, { 250, 250, 250, 255 } },
        { { 255, 235, 205, 255 }, { 250, 250, 250, 255 } },
        { { 245, 245, 220, 255 }, { 250, 250, 250, 255 } },
    } };

    // Must stay the number of the black entry in kBackgrounds, which is index 5, or textColor puts
    // black text on black.
    constexpr int kDarkBackground = 6;

} // namespace

bool isTextureBackground(int boardBackground)
{
    return boardBackground == 9 || boardBackground == 10;
}

std::string_view textureFile(int boardBackground)
{
    if (boardBackground == 9)
        return "textures/grain-pattern-2.jpeg";
    if (boardBackground == 10)
        return "textures/wood_grain_2.png";
    return {};
}

std::string_view holdingsTileFile(int colorScheme, int schemeMax, bool light)
{
    // The lower bound also keeps the tests below from matching zero or less when schemeMax is
    // under 3. With schemeMax 10, schemes 8, 9 and 10 have tiles.
    if (colorScheme < 1 || colorScheme > schemeMax)
        return {};
    if (colorScheme == schemeMax - 2)
        return light ? "tiles/olight.gif" : "tiles/odark.gif";
    if (colorScheme == schemeMax - 1)
        return light ? "tiles/wdlight.png" : "tiles/wddark2.png";
    if (colorScheme == schemeMax)
        return light ? "tiles/mlight.gif" : "tiles/mdark.gif";
    return {};
}

std::optional<platform::Color> backgroundColor(int boardBackground, bool gameOver, bool embedded)
{
    // This range check must come before the table lookup, as it keeps the index there within 0 to
    // 8.
    if (boardBackground < 1 || boardBackground > 10)
        return std::nullopt;
    if (isTextureBackground(boardBackground) && !embedded)
        return std::nullopt;
    // Choices 9 and 10 share the last entry: min(10, 9) - 1 is 8, just as for 9.
    const BackgroundPair& pair
        = kBackgrounds[static_cast<std::size_t>(std::min(boardBackground, 9) - 1)];
    return gameOver ? pair.over : pair.running;
}

platform::Color textColor(int boardBackground)
{
    if (boardBackground == kDarkBackground)
        return { 255, 255, 255, 255 };
    return { 0, 0, 0, 255 };
}

} // namespace corvane::chessboard
