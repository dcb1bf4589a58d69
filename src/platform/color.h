// A colour with 8-bit red, green, blue and alpha, the precision the desktop's colour picker
// gives. Stored settings keep it as the text "#RRGGBBAA", which reads back to the same colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    // From components in 0..1, as colour tables are written; values are clamped and rounded.
    static Color fromComponents(double red, double green, double blue, double alpha = 1.0);

    std::string toText() const;
    // Accepts "#RRGGBBAA" and "#RRGGBB" (opaque), case-insensitive; anything else is rejected.
    static std::optional<Color> fromText(std::string_view text);

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace corvane::platform
