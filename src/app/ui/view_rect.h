// The Main View's computed frames as Qt rectangles: points become whole pixels, cut toward zero.
#pragma once

#include "app/main_view_layout.h"

#include <QRect>

namespace corvane::app::ui {

inline QRect toQRect(const ViewRect& r)
{
    return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
        static_cast<int>(r.height));
}

} // namespace corvane::app::ui
