// The console's measures in points: font sizes with their fall-backs, row height from the
// configured font size, the content height, whether the view sits at the bottom, and which row
// a point falls on. Row i spans [i × rowHeight, (i + 1) × rowHeight], so a point on a border
// belongs to two rows.
#pragma once

#include <optional>

namespace corvane::console {

// The chat font: the configured size within the settings' limits, else 16.
double mainFontSize(int fontSize, double minSize, double maxSize);
// The game-list font: the configured size from 4 to 16, else 16.
double historyFontSize(int fontSize);

struct RowGeometry {
    double gap = 0;
    double rowHeight = 0;
};
RowGeometry rowGeometry(int fontSize);
inline double textWidth(double viewWidth)
{
    return viewWidth - 10;
}
inline constexpr double rowLeft = 5;

// The height the rows take, with the bottom margin and 5 points below the last row.
double contentHeight(int rows, double rowHeight, double lastRowHeight, double margin);

// True when the visible part reaches to within 50 points of the rows' end (not scrolled up).
bool detectIfScrolledup(int rows, double rowHeight, double offsetY, double viewHeight);

// The first and the last row that hold the height y; none when no row does.
struct RowsAtPoint {
    int first = 0;
    int last = 0;
};
std::optional<RowsAtPoint> rowsAt(double y, int rows, double rowHeight);

} // namespace corvane::console
