/*
 * Translates between Variant values, menu names and PGN tag names by searching kVariants from the
 * top. Lookups by value compare the enum field rather than use it as an index, so row order
 * matters only for the fallback in variantName, which takes the first row.
 */
#include "chess/variant.h"

#include <utility>

namespace corvane::chess {

namespace {

    bool sameLetters(std::string_view a, std::string_view b)
    {
        // Folds only A to Z, whatever the locale; other bytes must match exactly.
        const auto lower
            = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lower(a[i]) != lower(b[i]))
                return false;
        }
        return true;
    }

} // namespace

std::string_view variantName(Variant variant)
{
    for (const VariantInfo& info : kVariants) {
        if (info.variant == variant)
            return info.name;
    }
    return kVariants[0].name;
}

std::optional<Variant> variantNamed(std::string_view name)
{
    for (const VariantInfo& info : kVariants) {
        if (info.name == name)
            return info.variant;
    }
    return std::nullopt;
}

std::string_view pgnVariantName(Variant variant)
{
    for (const VariantInfo& info : kVariants) {
        if (info.variant == variant)
            return info.pgnName;
    }
    return {};
}

std::optional<Variant> variantFromPgnName(std::string_view name)
{
    static constexpr std::pair<std::string_view, Variant> otherNames[] = {
        { "Standard", Variant::Chess },
        { "Normal", Variant::Chess },
        { "From Position", Variant::Chess },
        { "Three checks", Variant::ThreeChecks },
        { "Loser's chess", Variant::Losers },
    };
    for (const VariantInfo& info : kVariants) {
        // Chess has an empty pgnName. Without the empty test, an empty tag value would match that
        // row and be read as chess.
        if (sameLetters(name, info.name)
            || (!info.pgnName.empty() && sameLetters(name, info.pgnName)))
            return info.variant;
    }
    // Spellings outside the table come last: "three-CHECK" is already found above through pgnName,
    // while "three checks" matches the menu name and "normal" is found only here.
    for (const auto& [other, variant] : otherNames) {
        if (sameLetters(name, other))
            return variant;
    }
    return std::nullopt;
}

} // namespace corvane::chess
