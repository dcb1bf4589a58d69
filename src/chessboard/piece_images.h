// The image names of the nine piece sets: set prefix, "_", colour letter ("w" for codes 1 to 6,
// "b" for 7 to 12), piece letter ("p", "n", "b", "r", "q", "k") and ".png" ("alpha_wq.png" is the
// White queen of the alpha set). The names are the lookup keys; the drawings are the SVG files of
// the same stem in the resources' pieces folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::chessboard {

// The set the settings' pieceType chooses; any value that is not one of the nine is fantasy.
std::string_view pieceSetName(int pieceType);
// Empty for a code outside 1 to 12.
std::string pieceImageName(int pieceType, int32_t code);
// "pieces/alpha_wq.svg" for "alpha_wq.png", relative to the resources folder; empty for a name
// that is not a piece image name.
std::string pieceImageFile(std::string_view imageName);

} // namespace corvane::chessboard
