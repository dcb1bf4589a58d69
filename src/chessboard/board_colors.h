// The colours of a board besides its square scheme: the view's background by the settings'
// choice (a lighter tint once the game has a result), the texture files of the two wood choices,
// the colours of the selection and of the last-move and premove frames, the text colour that
// stays readable on the chosen background, and the tiles of the crazyhouse hand under the three
// highest colour schemes.
#pragma once

#include "platform/color.h"

#include <optional>
#include <string_view>

namespace corvane::chessboard {

inline constexpr platform::Color kSelectedSquare { 200, 28, 16, 255 };
inline constexpr platform::Color kLastMoveFrame { 215, 20, 20, 255 };
inline constexpr platform::Color kPremoveFrame { 20, 215, 20, 255 };
// The squares the picked-up piece may reach: filled inside a thin line, or marked by bars.
inline constexpr platform::Color kLegalTarget { 50, 205, 50, 255 };
inline constexpr platform::Color kTargetLine { 0, 0, 0, 255 };
inline constexpr platform::Color kTargetBar { 20, 215, 20, 255 };

// Backgrounds 9 and 10 are textures on the Board tab's board.
bool isTextureBackground(int boardBackground);
// "textures/grain-pattern-2.jpeg" for 9, "textures/wood_grain_2.png" for 10, else empty; relative
// to the resources folder.
std::string_view textureFile(int boardBackground);

// The texture of a crazyhouse hand cell under the three highest colour schemes (of 1 to
// `schemeMax`), relative to the resources folder; empty for any other scheme, whose cells are
// filled with the square colours.
std::string_view holdingsTileFile(int colorScheme, int schemeMax, bool light);

// The background colour for a choice from 1 to 10; none for a texture on the Board tab's board
// and for a choice outside 1 to 10 (the colour stays as it was).
std::optional<platform::Color> backgroundColor(int boardBackground, bool gameOver, bool embedded);

// White on the dark background 6, black on every other.
platform::Color textColor(int boardBackground);

} // namespace corvane::chessboard
