/*
 * Fills red, green and blue into numbered places in that order, so a localized text may rearrange
 * them.
 */
#include "platform/qt/spoken_color.h"

#include "platform/qt/localized_text.h"

namespace corvane::platform::qt {

QString spokenColor(const platform::Color& color)
{
    return localizedText("red %1, green %2, blue %3")
        .arg(color.red)
        .arg(color.green)
        .arg(color.blue);
}

} // namespace corvane::platform::qt
