// A colour as a screen reader says it: its red, green and blue values in words, so a colour shown
// only as a swatch is not only seen.
#pragma once

#include "platform/color.h"

#include <QString>

namespace corvane::platform::qt {

// "red 230, green 230, blue 230".
QString spokenColor(const platform::Color& color);

} // namespace corvane::platform::qt
