// The seven variants the client plays offline and explores, with the names the menus and stored
// settings use ("Chess", "Chess960", "Crazyhouse", "Atomic", "Three Checks", "Loser's",
// "Giveaway") and the server's wild numbers for them. This table is the one place that maps
// between the three.
#pragma once

#include <optional>
#include <string_view>

namespace corvane::chess {

enum class Variant { Chess, Chess960, Crazyhouse, Atomic, ThreeChecks, Losers, Giveaway };

struct VariantInfo {
    Variant variant;
    std::string_view name;
    std::string_view wildNumber;
};

inline constexpr VariantInfo kVariants[] = {
    { Variant::Chess, "Chess", "0" },
    { Variant::Chess960, "Chess960", "22" },
    { Variant::Crazyhouse, "Crazyhouse", "23" },
    { Variant::Atomic, "Atomic", "27" },
    { Variant::ThreeChecks, "Three Checks", "25" },
    { Variant::Losers, "Loser's", "17" },
    { Variant::Giveaway, "Giveaway", "26" },
};

std::string_view variantName(Variant variant);
// None for a name that is not one of the seven (compared exactly).
std::optional<Variant> variantNamed(std::string_view name);

} // namespace corvane::chess
