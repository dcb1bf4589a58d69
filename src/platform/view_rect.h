// A rectangle of a screen's layout in points, as the layout functions compute it; the desktop
// layer turns it into whole pixels when it places a widget.
#pragma once

namespace corvane::platform {

struct ViewRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

} // namespace corvane::platform
