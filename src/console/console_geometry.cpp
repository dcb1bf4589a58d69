#include "console/console_geometry.h"

#include <algorithm>
#include <cmath>

namespace corvane::console {

double mainFontSize(int fontSize, double minSize, double maxSize)
{
    return fontSize >= minSize && fontSize <= maxSize ? fontSize : 16;
}

double historyFontSize(int fontSize)
{
    return fontSize >= 4 && fontSize <= 16 ? fontSize : 16;
}

RowGeometry rowGeometry(int fontSize)
{
    double gap = fontSize * (fontSize > 22 ? 0.26 : 0.25);
    if (fontSize <= 10)
        gap = fontSize * 0.2;
    gap = std::max(gap, 2.0);
    return { gap, fontSize + gap };
}

double contentHeight(int rows, double rowHeight, double lastRowHeight, double margin)
{
    if (rows == 0)
        return margin + 5;
    return margin + (rows - 1) * rowHeight + lastRowHeight + 5;
}

bool detectIfScrolledup(int rows, double rowHeight, double offsetY, double viewHeight)
{
    // The running sum is cut to whole points after each row, as the rows' frames add up.
    double sum = 0;
    for (int i = 0; i < rows; ++i)
        sum = std::trunc(sum + rowHeight);
    const double bottomEdge = std::trunc(offsetY + viewHeight);
    return bottomEdge + 50 >= sum;
}

std::optional<RowsAtPoint> rowsAt(double y, int rows, double rowHeight)
{
    if (rows <= 0 || rowHeight <= 0 || y < 0 || y > rows * rowHeight)
        return std::nullopt;
    const int below = std::min(static_cast<int>(std::floor(y / rowHeight)), rows - 1);
    // On a border both rows hold the point: the upper one is first.
    const bool onBorder = below > 0 && y == below * rowHeight;
    return RowsAtPoint { onBorder ? below - 1 : below, below };
}

} // namespace corvane::console
