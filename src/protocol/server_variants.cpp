/*
 * Answers two separate questions about a wild number: the name comes from the table here, the core
 * variant from the chess code's own list. An unlisted number is no error; it is named "Wild" and
 * has no core variant.
 */
#include "protocol/server_variants.h"

#include "text/leading_number.h"

#include <array>
#include <utility>

namespace corvane::protocol {

namespace {

    // The array size must match the rows: a spare slot would hold an empty key, and an empty
    // number would then get an empty name.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kVariantNames { {
        { "0", "Chess" },
        { "1", "Shuffle" },
        { "2", "Shuffle" },
        { "3", "Shuffle" },
        { "4", "Shuffle" },
        { "5", "Reversed" },
        { "6", "Empty" },
        { "7", "3 Pawns" },
        { "8", "Advanced" },
        { "9", "2Kings" },
        { "10", "Odds" },
        { "11", "Odds" },
        { "12", "Odds" },
        { "13", "Odds" },
        { "14", "Rook Odds" },
        { "15", "BN" },
        { "16", "Krieg" },
        { "17", "Loser's" },
        { "18", "w18" },
        { "19", "KNNkp" },
        { "20", "w20" },
        { "21", "Thematic" },
        { "22", "960" },
        { "23", "zhouse" },
        { "24", "Bug" },
        { "25", "3Checks" },
        { "26", "Giveaway" },
        { "27", "Atomic" },
        { "28", "Shatranj" },
    } };

    constexpr int kTwoKings = 9;
    constexpr int kCrazyhouse = 23;
    constexpr int kBughouse = 24;
    // Shatranj and every later wild move their men by rules of their own.
    constexpr int kFirstUncheckable = 28;

    std::optional<chess::Variant> coreVariant(int wild)
    {
        // The core's list keeps its numbers as text too, so both sides are compared as integers.
        for (const chess::VariantInfo& info : chess::kVariants) {
            if (text::leadingInt(info.wildNumber) == wild)
                return info.variant;
        }
        return std::nullopt;
    }

} // namespace

std::string_view variantNameForWildNumber(std::string_view wildNumber)
{
    for (const auto& [number, name] : kVariantNames) {
        if (number == wildNumber)
            return name;
    }
    return "Wild";
}

session::ServerVariant serverVariant(std::string_view wildNumber)
{
    const int wild = text::leadingInt(wildNumber);
    // Independent of whether the core knows the variant: "27" is checkable and "28" is not, while
    // 9, 23 and 24 are the exceptions below the limit.
    const bool checkable
        = wild != kTwoKings && wild != kCrazyhouse && wild != kBughouse && wild < kFirstUncheckable;
    return { coreVariant(wild), checkable };
}

} // namespace corvane::protocol
