/*
 * Converts colours between unit-range components, bytes and hex text; toText writes alpha even
 * when opaque, so fromText restores all four bytes.
 */
#include "platform/color.h"

#include "platform/hex_digit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane::platform {

namespace {

    std::uint8_t toByte(double component)
    {
        // Without the clamp, 1.2 would round to 306 and wrap to 50 in the cast; 0.5 gives 127.5,
        // rounded to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
    }

    std::optional<std::uint8_t> hexByte(std::string_view text, std::size_t at)
    {
        const auto high = hexDigit(text[at]);
        const auto low = hexDigit(text[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        return static_cast<std::uint8_t>(high * 16 + low);
    }

} // namespace

Color Color::fromComponents(double red, double green, double blue, double alpha)
{
    return { toByte(red), toByte(green), toByte(blue), toByte(alpha) };
}

std::string Color::toText() const
{
    // Room for '#', eight digits and the terminating null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", red, green, blue, alpha);
    return text;
}

std::optional<Color> Color::fromText(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    Color color;
    std::uint8_t* const parts[] = { &color.red, &color.green, &color.blue, &color.alpha };
    // Seven characters give three passes, at 1, 3 and 5, leaving alpha at 255; nine add a fourth,
    // at 7.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const auto byte = hexByte(text, 1 + 2 * i);
        if (!byte)
            return std::nullopt;
        *parts[i] = *byte;
    }
    return color;
}

} // namespace corvane::platform
