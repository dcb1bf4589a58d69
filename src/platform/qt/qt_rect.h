// Layout rectangles as Qt rectangles: points become whole pixels, cut toward zero.
#pragma once

#include "platform/view_rect.h"

#include <QRect>

namespace corvane::platform::qt {

inline QRect toQRect(const ViewRect& r)
{
    return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
        static_cast<int>(r.height));
}

} // namespace corvane::platform::qt
