/*
 * Names the image of a piece in a chosen set and turns such a name into the path of its drawing.
 * Both directions rest on the table in pieceSetName, so a set added there is also recognised when
 * a name is taken apart, provided its number lies within 1 to maxPieces.
 */
#include "chessboard/piece_images.h"

#include "settings/shared_settings.h"

#include <array>
#include <utility>

namespace corvane::chessboard {

namespace {

    using settings::SharedSettings;

    constexpr std::string_view kPng = ".png";

    bool isSetName(std::string_view name)
    {
        // "fantasy" has no table entry; it is found only through a number in this range that the
        // table lacks.
        for (int type = 1; type <= SharedSettings::maxPieces(); ++type) {
            if (pieceSetName(type) == name)
                return true;
        }
        return false;
    }

} // namespace

std::string_view pieceSetName(int pieceType)
{
    constexpr std::array<std::pair<int, std::string_view>, 8> kSets { {
        { SharedSettings::spatial_pieces(), "spatial" },
        { SharedSettings::eyes_pieces(), "eyes" },
        { SharedSettings::alpha_pieces(), "alpha" },
        { SharedSettings::merida_pieces(), "merida" },
        { SharedSettings::uscf_pieces(), "uscf" },
        { SharedSettings::alpha2_pieces(), "alpha2" },
        { SharedSettings::merida2_pieces(), "merida2" },
        { SharedSettings::uscf2_pieces(), "uscf2" },
    } };
    for (const auto& [type, name] : kSets) {
        if (type == pieceType)
            return name;
    }
    return "fantasy";
}

std::string pieceImageName(int pieceType, int32_t code)
{
    constexpr std::string_view kLetters = "pnbrqk";
    if (code < 1 || code > 12)
        return {};
    // Codes run through the same six letters twice: code 11 is black, and (11 - 1) % 6 = 4 picks
    // "q", giving "alpha_bq.png" in the alpha set.
    const char colour = code <= 6 ? 'w' : 'b';
    const char letter = kLetters[static_cast<std::size_t>((code - 1) % 6)];
    return std::string(pieceSetName(pieceType)) + "_" + colour + letter + std::string(kPng);
}

std::string pieceImageFile(std::string_view imageName)
{
    // set + "_" + colour + piece + ".png"
    if (imageName.size() < kPng.size() + 3 || !imageName.ends_with(kPng))
        return {};
    const std::string_view stem = imageName.substr(0, imageName.size() - kPng.size());
    // Counted from the end, so the set name may have any length: "alpha_wq" has 8 characters, the
    // underscore is at 5 and the code is "wq". The size check above keeps this subtraction from
    // wrapping.
    const std::size_t underscore = stem.size() - 3;
    const std::string_view code = stem.substr(underscore + 1);
    if (stem[underscore] != '_' || !isSetName(stem.substr(0, underscore))
        || (code[0] != 'w' && code[0] != 'b')
        || std::string_view("pnbrqk").find(code[1]) == std::string_view::npos)
        return {};
    return "pieces/" + std::string(stem) + ".svg";
}

} // namespace corvane::chessboard
