// A rectangle in points as the screens of the chat tabs place their parts: origin at the top
// left, y growing downwards. The layout functions return these so that the arithmetic can be
// checked without any window.
#pragma once

namespace corvane::console {

struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Frame&, const Frame&) = default;
};

} // namespace corvane::console
