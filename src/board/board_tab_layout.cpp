#include "board/board_tab_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace corvane::board {

namespace {

    using platform::ViewRect;

    // The row of the engine, Previous and Next buttons above the console.
    constexpr double kButtonRow = 25;
    // Rows of the arrows, the typing line and its buttons.
    constexpr double kRow = 32;
    constexpr double kRowGap = 6;
    // A row of buttons still tall enough for their titles.
    constexpr double kMinRow = 26;
    constexpr double kCellGap = 5;

    constexpr double kButtonHeight = 45;

    ViewRect actionButtonFrame(const BoardTabSpace& s)
    {
        const double k = kButtonHeight;
        return { s.boardWidth - 79, s.boardHeight - k - 4, 74, k - 1 };
    }

    // One button height and ten points above the Actions button's base line.
    ViewRect exploreButtonFrame(const BoardTabSpace& s)
    {
        const double k = kButtonHeight;
        return { s.boardWidth - 79, s.boardHeight - k - 4 - k - 10, 74, k - 1 };
    }

    // `N` equal cells across a row.
    template <std::size_t N> void splitRow(const ViewRect& row, std::array<ViewRect*, N> cells)
    {
        const double width = std::max((row.width - kCellGap * (N - 1)) / N, 0.0);
        for (std::size_t i = 0; i < N; ++i)
            *cells[i]
                = { row.x + static_cast<double>(i) * (width + kCellGap), row.y, width, row.height };
    }

    // The engine, Previous and Next buttons in three cells over the console area.
    void placeGameButtons(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const ConsoleArea& area = s.consoleArea;
        splitRow(ViewRect { area.x, area.y, static_cast<double>(area.width), kButtonRow },
            std::array<ViewRect*, 3> { &f.engine, &f.previousGame, &f.nextGame });
    }

    // What a tall view's console area gives up before the console (for an area ending at
    // `areaBottom`): the game buttons' row, five points under the console, and what would reach
    // past the status bar and the tab bar, less what a short tab gives back.
    double consoleAreaTrim(const BoardTabSpace& s, double areaBottom)
    {
        const double offset = s.buttonRow ? kButtonRow : 0;
        const double needed = areaBottom - 5 + s.statusBarHeight + s.tab.tabBarHeight + 35;
        double trim = offset + 5 + std::max(needed - s.tab.height, 0.0);
        if (s.tab.height < 580)
            trim -= 30;
        else if (s.tab.height < 680)
            trim -= 20;
        return trim;
    }

    // A tall view's console, under the game buttons, fitted to the view.
    void placeConsole(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const ConsoleArea& area = s.consoleArea;
        const double y = area.y + (s.buttonRow ? kButtonRow : 0);
        const double h = area.height - consoleAreaTrim(s, area.y + area.height);
        f.console = { area.x, y, static_cast<double>(area.width), std::max(h, 0.0) };
    }

    // The notice takes the top of the console's place.
    void placeNotice(const BoardTabSpace& s, BoardTabFrames& f, double gap)
    {
        if (s.noticeHeight <= 0) {
            f.notice = { f.console.x, f.console.y, 0, 0 };
            return;
        }
        const double height = std::min(s.noticeHeight, f.console.height);
        f.notice = { f.console.x, f.console.y, f.console.width, height };
        const double taken = std::min(height + gap, f.console.height);
        f.console.y += taken;
        f.console.height -= taken;
    }

    void placeArrows(const ViewRect& row, BoardTabFrames& f)
    {
        std::array<ViewRect*, kArrowCount> arrows {};
        for (std::size_t i = 0; i < arrows.size(); ++i)
            arrows[i] = &f.arrows[i];
        splitRow(row, arrows);
    }

    // Five quick seeks fit one row of this width.
    bool seeksFitOneRow(const BoardTabSpace& s, double width)
    {
        return (width - kCellGap * (kQuickSeekCount - 1)) / kQuickSeekCount >= s.quickSeekWidth;
    }

    // The quick seeks on `first`, or on `first` and `second` (three and two).
    void placeQuickSeeks(const ViewRect& first, const ViewRect* second, BoardTabFrames& f)
    {
        std::array<ViewRect*, kQuickSeekCount> seeks {};
        for (std::size_t i = 0; i < seeks.size(); ++i)
            seeks[i] = &f.quickSeeks[i];
        if (second == nullptr) {
            splitRow(first, seeks);
            return;
        }
        splitRow(first, std::array<ViewRect*, 3> { seeks[0], seeks[1], seeks[2] });
        splitRow(*second, std::array<ViewRect*, 2> { seeks[3], seeks[4] });
    }

    // How the column's rows give way, loosest first, until the console has what it needs: rows
    // and gaps get lower, then the arrows move beside the typing line.
    struct RowFit {
        double row;
        double gap;
        bool arrowsBesideTyping;
    };
    // The roomiest rows that share: what a tall view's board leaves room for under it.
    constexpr RowFit kSharedRows { 28, 5, true };
    constexpr RowFit kRowFits[] = {
        { kRow, kRowGap, false },
        { 28, 5, false },
        kSharedRows,
        { kMinRow, 4, true },
        { 24, 3, true },
    };

    // The four arrows at the left of the typing line's row, the line in the rest.
    void placeArrowsBesideTyping(const BoardTabSpace& s, const ViewRect& row, BoardTabFrames& f)
    {
        const double arrow = std::max(s.arrowWidth, row.height);
        for (std::size_t i = 0; i < f.arrows.size(); ++i)
            f.arrows[i]
                = { row.x + static_cast<double>(i) * (arrow + kCellGap), row.y, arrow, row.height };
        const double typingX = row.x + kArrowCount * (arrow + kCellGap);
        f.typingField = { typingX, row.y, std::max(row.x + row.width - typingX, 0.0), row.height };
    }

    // A wide view: the column beside the board, from under the upper player's clock down to the
    // lower player's line. The game buttons stand at the top, the notice under them; the rows
    // stand from the bottom up and the console takes what they leave.
    void layOutBeside(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const ConsoleArea& area = s.consoleArea;
        const double x = area.x;
        const double w = area.width;
        const double bottom = s.lowerTextTop > 0 ? s.lowerTextTop : s.boardHeight;
        const double columnTop = s.upperTextBottom > 0 ? s.upperTextBottom + kRowGap : area.y;
        const int seekRows = seeksFitOneRow(s, w) ? 1 : 2;
        for (const RowFit& fit : kRowFits) {
            const bool arrowsOwnRow = s.arrowRow && !fit.arrowsBesideTyping;
            // "Options" and "Actions", "Clear Chat" and its neighbours, the quick seeks, the
            // typing line and the arrows.
            const int rows = 3 + seekRows + (arrowsOwnRow ? 1 : 0);
            const double top = columnTop + (s.buttonRow ? kButtonRow + fit.gap : 0);
            const double notice = s.noticeHeight > 0 ? s.noticeHeight + fit.gap : 0;
            const double console = bottom - top - notice - rows * (fit.row + fit.gap);
            const bool last = &fit == &kRowFits[std::size(kRowFits) - 1];
            if (console < s.minConsoleHeight && !last)
                continue;
            const auto row = [&](int fromBottom) {
                return ViewRect { x, bottom - fromBottom * (fit.row + fit.gap), w, fit.row };
            };
            splitRow(ViewRect { x, columnTop, w, kButtonRow },
                std::array<ViewRect*, 3> { &f.engine, &f.previousGame, &f.nextGame });
            splitRow(row(1), std::array<ViewRect*, 2> { &f.options, &f.actions });
            splitRow(row(2), std::array<ViewRect*, 3> { &f.clearChat, &f.help, &f.videos });
            const ViewRect secondSeekRow = row(3);
            placeQuickSeeks(row(2 + seekRows), seekRows == 2 ? &secondSeekRow : nullptr, f);
            const ViewRect typing = row(3 + seekRows);
            double consoleBottom = typing.y - fit.gap;
            if (arrowsOwnRow) {
                f.typingField = typing;
                placeArrows(row(4 + seekRows), f);
                consoleBottom = f.arrows[0].y - fit.gap;
            } else if (s.arrowRow) {
                placeArrowsBesideTyping(s, typing, f);
            } else {
                f.typingField = typing;
                placeArrows({ x, typing.y, w, 0 }, f);
            }
            f.console = { x, top, w, std::max(consoleBottom - top, 0.0) };
            placeNotice(s, f, fit.gap);
            return;
        }
    }

    // A row beside Actions and Options stops short of them.
    ViewRect clearOfTheMenuButtons(ViewRect row, const BoardTabFrames& f)
    {
        const bool besideButtons = row.y + row.height > f.options.y
            && row.y < f.actions.y + f.actions.height && row.x < f.options.x;
        if (besideButtons)
            row.width = std::min(row.width, f.options.x - 5 - row.x);
        return row;
    }

    // Eight buttons in one row: the five quick seeks, "Clear Chat", "Help" and "Videos".
    bool buttonsFitOneRow(const BoardTabSpace& s, double width)
    {
        const double cell = (width - kCellGap * 7) / 8;
        return cell >= s.quickSeekWidth && cell >= s.chatButtonWidth;
    }

    // The rows under a tall view's console at one fit: the arrows, the typing line, the quick
    // seeks and "Clear Chat", "Help" and "Videos", with the eight buttons on one row where it
    // is wide enough.
    struct RowsUnder {
        bool arrowsOwnRow;
        bool sharedRow;
        int seekRows;
        int rowCount;
        double height;
    };

    RowsUnder rowsUnder(const BoardTabSpace& s, const RowFit& fit)
    {
        const double rowWidth = s.consoleArea.width - 80;
        RowsUnder rows {};
        rows.arrowsOwnRow = s.arrowRow && !fit.arrowsBesideTyping;
        rows.sharedRow = fit.arrowsBesideTyping && buttonsFitOneRow(s, rowWidth);
        rows.seekRows = rows.sharedRow ? 0 : (seeksFitOneRow(s, rowWidth) ? 1 : 2);
        rows.rowCount = 1 + (rows.sharedRow ? 1 : rows.seekRows + 1) + (rows.arrowsOwnRow ? 1 : 0);
        rows.height = rows.rowCount * (fit.row + fit.gap);
        return rows;
    }

    // The notice over a tall view's console, with its gap.
    double noticeUnder(const BoardTabSpace& s)
    {
        return s.noticeHeight > 0 ? s.noticeHeight + kRowGap : 0;
    }

    // A tall view: the console gives up its bottom to the arrows and the rows, which get lower
    // and share rows before the console gets less than it needs.
    void placeRowsUnder(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const ViewRect area = f.console;
        const double notice = noticeUnder(s);
        for (const RowFit& fit : kRowFits) {
            const bool last = &fit == &kRowFits[std::size(kRowFits) - 1];
            const auto [arrowsOwnRow, sharedRow, seekRows, rowCount, rowsHeight]
                = rowsUnder(s, fit);
            if (area.height - rowsHeight - notice < s.minConsoleHeight && !last)
                continue;
            f.console.height = std::max(area.height - rowsHeight, 0.0);
            // A console too short for the rows leaves them its place; they still end on the view.
            const double lowest = s.boardHeight - 4 - rowsHeight + fit.gap;
            const double top = std::min(f.console.y + f.console.height + fit.gap, lowest);
            f.console.height = std::max(top - fit.gap - f.console.y, 0.0);
            std::vector<ViewRect> rows;
            for (int i = 0; i < rowCount; ++i)
                rows.push_back(clearOfTheMenuButtons(
                    { area.x, top + i * (fit.row + fit.gap), area.width, fit.row }, f));
            std::size_t next = 0;
            if (arrowsOwnRow)
                placeArrows(rows[next++], f);
            const ViewRect typing = rows[next++];
            if (s.arrowRow && !arrowsOwnRow) {
                placeArrowsBesideTyping(s, typing, f);
            } else {
                f.typingField = typing;
                if (!s.arrowRow)
                    placeArrows({ typing.x, typing.y, typing.width, 0 }, f);
            }
            if (sharedRow) {
                auto& q = f.quickSeeks;
                splitRow(rows[next],
                    std::array<ViewRect*, 8> {
                        &q[0], &q[1], &q[2], &q[3], &q[4], &f.clearChat, &f.help, &f.videos });
                return;
            }
            placeQuickSeeks(rows[next], seekRows == 2 ? &rows[next + 1] : nullptr, f);
            next += static_cast<std::size_t>(seekRows);
            splitRow(rows[next], std::array<ViewRect*, 3> { &f.clearChat, &f.help, &f.videos });
            return;
        }
    }

    bool landscape(const TabSize& tab)
    {
        return tab.width > tab.height;
    }

} // namespace

ViewRect boardFrame(const TabSize& tab)
{
    const double top = 30;
    return { 0, top, tab.width, std::max(tab.height - top - tab.tabBarHeight, 0.0) };
}

BoardTabFrames layOutBoardTab(const BoardTabSpace& space)
{
    BoardTabFrames frames;
    if (space.vertical) {
        placeGameButtons(space, frames);
        placeConsole(space, frames);
        frames.actions = actionButtonFrame(space);
        frames.options = exploreButtonFrame(space);
        placeRowsUnder(space, frames);
        placeNotice(space, frames, kRowGap);
    } else {
        layOutBeside(space, frames);
    }
    return frames;
}

double consoleRoomUnderBoard(const BoardTabSpace& space)
{
    const double areaBottom = space.boardHeight - kConsoleAreaBottomMargin;
    const double needed = consoleAreaTrim(space, areaBottom) + noticeUnder(space)
        + rowsUnder(space, kSharedRows).height + space.minConsoleHeight;
    return std::ceil(needed);
}

ViewRect topGameViewRectangle(const TabSize& tab)
{
    const double w = tab.width;
    const double h = tab.height;
    if (landscape(tab))
        return { w / 16, h / 10, 7 * w / 8, 2 * h / 3 };
    return { w / 16, h / 5, 7 * w / 8, h / 2 };
}

ViewRect placeSeekViewRectangle(const TabSize& tab)
{
    const double w = tab.width;
    const double h = tab.height;
    if (landscape(tab))
        return { w / 32, h / 80 + 15, 7 * w / 8, 9 * h / 10 - 15 };
    return { w / 32, h / 40 + 15, 7 * w / 8, 8 * h / 10 - 15 };
}

ViewRect openingsRectangle(const TabSize& tab, double tabHeight)
{
    return { 0, 30, tab.width, std::max(tab.height - 30 - tabHeight, 0.0) };
}

ViewRect quorixRectangle(const TabSize& tab)
{
    return { 0, 30, tab.width, std::max(tab.height - 30, 0.0) };
}

ViewRect messageViewBounds(const ViewRect& boardFrame)
{
    return { boardFrame.x + boardFrame.width / 2 - 155, 200, 320, 100 };
}

} // namespace corvane::board
