// The platform's colours as Qt's and back, at the edge where a widget paints one or a colour
// picker answers with one.
#pragma once

#include "platform/color.h"

#include <QColor>

#include <cstdint>

namespace corvane::platform::qt {

inline QColor toQColor(const platform::Color& color)
{
    return QColor(color.red, color.green, color.blue, color.alpha);
}

inline platform::Color fromQColor(const QColor& color)
{
    return { static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
        static_cast<std::uint8_t>(color.blue()), static_cast<std::uint8_t>(color.alpha()) };
}

} // namespace corvane::platform::qt
