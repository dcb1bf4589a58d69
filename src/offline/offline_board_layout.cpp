#include "offline/offline_board_layout.h"

#include "chessboard/board_hits.h"

#include <algorithm>
#include <cmath>

namespace corvane::offline {

namespace {

    constexpr int kFiles = 8;
    // A monospaced letter is six tenths of its size wide, a line of text 1.2 times its size high.
    constexpr double kCourierAdvance = 0.61;
    constexpr double kLineHeight = 1.2;
    // Between two rows of one block, and between the blocks of the column.
    constexpr double kRowGap = 3;
    constexpr double kBlockGap = 8;
    constexpr double kArrowGap = 5;
    // Under a tall view's board: the arrow row, the lower player's line and clock and the
    // engine's score and variation.
    constexpr int kTallFoot = 170;

    // The text sizes of the column: the designed ones first, then smaller ones for a low view.
    struct ColumnSizes {
        int text;
        int clock;
        int result;
        int score;
        int line;
    };
    constexpr ColumnSizes kColumnSizes[] = {
        { 24, 48, 36, 17, 14 },
        { 20, 40, 30, 15, 13 },
        { 17, 32, 26, 13, 12 },
        { 14, 26, 20, 12, 11 },
    };

    double lineHeight(int fontSize)
    {
        return std::ceil(fontSize * kLineHeight);
    }

    // Rows stacked from `top`, each `gap` below the one before; returns where the last ends.
    double stack(OfflineBoardLayout& out, double top, std::initializer_list<WideRow> rows,
        std::initializer_list<int> sizes)
    {
        double y = top;
        auto size = sizes.begin();
        for (const WideRow row : rows) {
            TextRow& placed = out.rows[static_cast<std::size_t>(row)];
            placed = { y, lineHeight(*size), *size };
            y += placed.height + kRowGap;
            ++size;
        }
        return y - kRowGap;
    }

    // The lower block: the lower player's name and clock and the engine's two lines.
    double lowerBlockHeight(const ColumnSizes& s)
    {
        return lineHeight(s.text) + kRowGap + lineHeight(s.clock) + kBlockGap / 2
            + lineHeight(s.score) + kRowGap + lineHeight(s.line);
    }

    // A wide view's column: the upper block from the top, the lower player's name where the
    // board's seventh rank ends (lower where the upper block reaches further), the arrows just
    // over it; all at the largest sizes that fit the view's height.
    void layOutColumn(OfflineBoardLayout& out, const OfflineSpace& space, int columns)
    {
        const chessboard::BoardGeometry& g = out.geometry;
        out.columnX = g.boardX + columns * g.squareX + 8;
        out.columnWidth = std::max(space.width - out.columnX - 4, 0.0);
        const double preferredName = 6 * g.squareY + 40 + g.boardY;
        const double foot = space.height - 2;
        for (const ColumnSizes& s : kColumnSizes) {
            double end
                = stack(out, 10, { WideRow::GameLine, WideRow::LastMove }, { s.text, s.text });
            end = stack(
                out, end + kBlockGap, { WideRow::TopName, WideRow::TopClock }, { s.text, s.clock });
            end = stack(out, end + kBlockGap,
                { WideRow::Result, WideRow::TopRating, WideRow::BottomRating },
                { s.result, s.text, s.text });
            const double lowest = end + 2 * kArrowGap + kArrowHeight;
            const double highest = foot - lowerBlockHeight(s);
            const double name = std::max(std::min(preferredName, highest), lowest);
            const double nameEnd = stack(
                out, name, { WideRow::BottomName, WideRow::BottomClock }, { s.text, s.clock });
            stack(out, nameEnd + kBlockGap / 2, { WideRow::ThinkingScore, WideRow::ThinkingLine },
                { s.score, s.line });
            out.consoleY = static_cast<float>(end);
            out.consoleHeight = static_cast<int>(name - kArrowHeight - 2 * kArrowGap - end);
            if (lowest <= highest)
                return;
        }
    }

} // namespace

double courierWidth(std::size_t characters, int fontSize)
{
    return static_cast<double>(characters) * fontSize * kCourierAdvance;
}

int courierSizeToFit(std::size_t characters, int fontSize, double width)
{
    if (characters == 0)
        return fontSize;
    const int fits = static_cast<int>(width / (static_cast<double>(characters) * kCourierAdvance));
    return std::clamp(fits, 1, fontSize);
}

float OfflineBoardLayout::arrowTop() const
{
    if (vertical) {
        const int top = kFiles * geometry.squareY + 10 + geometry.boardY;
        return static_cast<float>(showCoordinates ? top + coordinateDim : top);
    }
    return consoleY + static_cast<float>(consoleHeight) + kArrowGap;
}

float OfflineBoardLayout::arrowLeft(int arrow) const
{
    if (arrow < 1 || arrow > 4)
        return 0;
    if (vertical) {
        constexpr double kUnderBoard[] = { 1.9, 3.1, 4.0, 5.2 };
        return static_cast<float>(geometry.boardX + geometry.squareX * kUnderBoard[arrow - 1]);
    }
    return consoleX + static_cast<float>((arrow - 1) * arrowWidth * 0.7);
}

platform::ViewRect OfflineBoardLayout::arrowRect(int arrow) const
{
    return { arrowLeft(arrow), arrowTop(), static_cast<double>(arrowWidth),
        static_cast<double>(kArrowHeight) };
}

OfflineBoardLayout layOutOfflineBoard(const OfflineSpace& space)
{
    OfflineBoardLayout out;
    out.showCoordinates = space.showCoordinates;
    out.examineOffset = 40;
    out.coordinateDim = 30;
    const int w = space.width;
    const int h = space.height;
    // A square host is tall too: its text stands above and under the board, which leaves it
    // the room above.
    const bool tallHost = space.parentWidth <= space.parentHeight;
    out.vertical = tallHost;

    const int reserve = 90 + out.examineOffset;
    const int boardY = tallHost ? 100 : 0;
    int side = h - 60;
    if (tallHost) {
        const int a = w - reserve;
        const int b = h - reserve - boardY;
        side = b > w ? w : std::max(a, b);
    }
    if (space.showCoordinates)
        side -= out.coordinateDim;
    side = std::max(side, 0);

    chessboard::BoardGeometry& g = out.geometry;
    g.squareX = side / kFiles;
    const bool portrait = h - boardY > w;
    if (portrait)
        g.squareX = g.squareX * 9 / 10;
    if (space.crazyhouse)
        g.squareX = side / 9;
    // A tall view keeps room under the board for the arrows, the lower player's lines and the
    // engine's two lines, however wide it is.
    const int uncapped = g.squareX;
    if (out.vertical)
        g.squareX = std::min(g.squareX, (h - boardY - kTallFoot) / kFiles);
    g.squareX = std::max(g.squareX, 1);
    g.squareY = g.squareX;
    g.crazyY = std::max(side * 9 / 100, 1);
    // A board made smaller for the rows under it keeps its holdings column no taller than itself.
    if (g.squareX < uncapped)
        g.crazyY = std::max(kFiles * g.squareY / chessboard::kHoldingsCells, 1);
    g.crazyXOffset = 5;
    // A tall view, or a board made smaller, stands centred, with the holdings column beside it in
    // crazyhouse.
    const int columns = space.crazyhouse ? 9 : kFiles;
    g.boardX = 0;
    if ((portrait || g.squareX < uncapped) && w > columns * g.squareX)
        g.boardX = (w - columns * g.squareX) / 2;
    if (space.showCoordinates)
        g.boardX = out.coordinateDim;
    g.boardY = boardY;
    out.arrowWidth = std::max(static_cast<int>(static_cast<float>(g.squareX) * 1.2f), 1);

    if (!out.vertical) {
        out.consoleX = static_cast<float>(g.boardX + columns * g.squareX + 5);
        layOutColumn(out, space, columns);
        // The four arrows, each overlapping the next by three tenths, stay inside the column.
        const int widest = static_cast<int>((space.width - out.consoleX) / 3.1);
        out.arrowWidth = std::clamp(out.arrowWidth, 1, std::max(widest, 1));
    }
    return out;
}

platform::ViewRect arrowTouch(const OfflineBoardLayout& layout, int arrow)
{
    const double size = layout.arrowWidth;
    return { layout.arrowLeft(arrow) + 0.2 * size, layout.arrowTop(), 0.8 * size,
        std::min<double>(size, kArrowHeight) };
}

} // namespace corvane::offline
