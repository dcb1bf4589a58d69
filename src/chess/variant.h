// The seven variants the client plays offline and explores, with the names the menus and stored
// settings use ("Chess", "Chess960", "Crazyhouse", "Atomic", "Three Checks", "Loser's",
// "Giveaway"), the server's wild numbers for them and the names a PGN Variant tag gives them as
// other programs read it ("Three-check", "Losers"; none for chess). This table is the one place
// that maps between them.
#pragma once

#include <optional>
#include <string_view>

namespace corvane::chess {

enum class Variant { Chess, Chess960, Crazyhouse, Atomic, ThreeChecks, Losers, Giveaway };

struct VariantInfo {
    Variant variant;
    std::string_view name;
    std::string_view wildNumber;
    std::string_view pgnName;
};

inline constexpr VariantInfo kVariants[] = {
    { Variant::Chess, "Chess", "0", "" },
    { Variant::Chess960, "Chess960", "22", "Chess960" },
    { Variant::Crazyhouse, "Crazyhouse", "23", "Crazyhouse" },
    { Variant::Atomic, "Atomic", "27", "Atomic" },
    { Variant::ThreeChecks, "Three Checks", "25", "Three-check" },
    { Variant::Losers, "Loser's", "17", "Losers" },
    { Variant::Giveaway, "Giveaway", "26", "Giveaway" },
};

std::string_view variantName(Variant variant);
// None for a name that is not one of the seven (compared exactly).
std::optional<Variant> variantNamed(std::string_view name);

// The value of a PGN Variant tag for a game of the variant; empty for chess, which has none.
std::string_view pgnVariantName(Variant variant);
// The variant a PGN Variant tag names, letter case aside: the names of pgnVariantName, the menu
// names and the names saved games of this program wrote before ("Three checks", "Loser's
// chess"); chess for the names of standard chess ("Standard", "Normal", "From Position"); none
// for any other variant.
std::optional<Variant> variantFromPgnName(std::string_view name);

} // namespace corvane::chess
