#include "board/board_tab_layout.h"

#include <algorithm>

namespace corvane::board {

namespace {

    using platform::ViewRect;

    // The row of Next, Previous and Crafty above the console.
    constexpr double kButtonRow = 25;
    // Rows of the typing line and its buttons, and the room the four arrows' labels take.
    constexpr double kRow = 32;
    constexpr double kRowGap = 6;
    // How far the rows may shrink to stay clear of the lower player's line.
    constexpr double kMinRow = 22;
    constexpr int kLineRows = 3;

    double buttonHeight(bool pad)
    {
        return pad ? 45 : 35;
    }

    ViewRect actionButtonFrame(const BoardTabSpace& s)
    {
        const double k = buttonHeight(s.tab.pad);
        double y = s.boardHeight - k - 4;
        double x = s.boardWidth - 79;
        if (!s.tab.pad) {
            x = s.tab.width - 80;
            y -= s.tab.height >= 750 ? 150 : 50;
        }
        return { x, y, 74, k - 1 };
    }

    // One button height and ten points above the Actions button's base line.
    ViewRect exploreButtonFrame(const BoardTabSpace& s)
    {
        const double k = buttonHeight(s.tab.pad);
        double y = s.boardHeight - k - 4 - k - 10;
        double x = s.boardWidth - 79;
        if (!s.tab.pad) {
            x = s.tab.width - 80;
            y -= s.tab.height >= 900 ? 100 : 50;
        }
        return { x, y, 74, k - 1 };
    }

    void placeConsole(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const ConsoleArea& area = s.consoleArea;
        const double offset = s.buttonRow ? kButtonRow : 0;
        const double x = area.x;
        const double y = area.y + offset;
        const double w = area.width;
        double h = area.height - offset - 5;
        const double needed = y + s.statusBarHeight + h + s.tab.tabBarHeight + 35;
        if (s.tab.height < needed)
            h -= needed - s.tab.height;
        if (s.tab.height < 580)
            h += 30;
        else if (s.tab.height < 680)
            h += 20;
        f.console = { x, y, w, std::max(h, 0.0) };
        f.nextGame = { x + 3 * w / 4, area.y, w / 4, kButtonRow };
        f.previousGame = { x + w / 4, area.y, w / 3, kButtonRow };
        f.crafty = { x, area.y, w / 3, kButtonRow };
    }

    // `count` equal cells across a row, five points apart.
    template <std::size_t N> void splitRow(const ViewRect& row, std::array<ViewRect*, N> cells)
    {
        const double gap = 5;
        const double width = std::max((row.width - gap * (N - 1)) / N, 0.0);
        for (std::size_t i = 0; i < N; ++i)
            *cells[i]
                = { row.x + static_cast<double>(i) * (width + gap), row.y, width, row.height };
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

    void placeArrows(const ViewRect& row, BoardTabFrames& f)
    {
        std::array<ViewRect*, kArrowCount> arrows {};
        for (std::size_t i = 0; i < arrows.size(); ++i)
            arrows[i] = &f.arrows[i];
        splitRow(row, arrows);
    }

    void placeLineRows(const BoardTabSpace& s, BoardTabFrames& f)
    {
        const double rowsHeight = kLineRows * (kRow + kRowGap);
        double top = 0;
        double rowHeight = kRow;
        if (s.vertical) {
            // A tall view's console gives up its bottom.
            const double arrowsHeight = s.arrowRow ? kRow + kRowGap : 0;
            f.console.height = std::max(f.console.height - rowsHeight - arrowsHeight, 0.0);
            top = f.console.y + f.console.height + kRowGap;
            placeArrows(clearOfTheMenuButtons(
                            { f.console.x, top, f.console.width, s.arrowRow ? kRow : 0 }, f),
                f);
            top += arrowsHeight;
        } else {
            const double arrowBox = s.tab.pad ? 45 : 30;
            // The row under the console area; a short view's console, which reaches into it,
            // stops above the arrows while they show.
            const double arrowTop = s.consoleArea.y + s.consoleArea.height + 5;
            if (s.arrowRow)
                f.console.height = std::clamp(arrowTop - 5 - f.console.y, 0.0, f.console.height);
            placeArrows(
                clearOfTheMenuButtons({ f.console.x, arrowTop, f.console.width, arrowBox }, f), f);
            top = arrowTop + arrowBox + 5;
            // In a short window the rows get lower rather than cover the lower player's name.
            if (s.lowerTextTop > 0 && top + rowsHeight > s.lowerTextTop) {
                const double room = (s.lowerTextTop - top) / kLineRows - kRowGap;
                rowHeight = std::clamp(room, kMinRow, kRow);
            }
        }
        ViewRect rows[kLineRows];
        for (int i = 0; i < kLineRows; ++i)
            rows[i] = clearOfTheMenuButtons(
                { f.console.x, top + i * (rowHeight + kRowGap), f.console.width, rowHeight }, f);
        f.typingField = rows[0];
        std::array<ViewRect*, kQuickSeekCount> seeks {};
        for (std::size_t i = 0; i < seeks.size(); ++i)
            seeks[i] = &f.quickSeeks[i];
        splitRow(rows[1], seeks);
        splitRow(rows[2], std::array<ViewRect*, 3> { &f.clearChat, &f.help, &f.videos });
    }

    bool landscape(const TabSize& tab)
    {
        return tab.width > tab.height;
    }

    ViewRect belowTopBand(const TabSize& tab)
    {
        return { 0, 30, tab.width, tab.height - tab.tabBarHeight - 30 };
    }

} // namespace

ViewRect boardFrame(const TabSize& tab)
{
    double top = 30;
    if (tab.height < 680 && !tab.pad)
        top = 20;
    double height = tab.height - top;
    if (tab.pad)
        height -= tab.tabBarHeight;
    return { 0, top, tab.width, std::max(height, 0.0) };
}

BoardTabFrames layOutBoardTab(const BoardTabSpace& space)
{
    BoardTabFrames frames;
    placeConsole(space, frames);
    frames.actions = actionButtonFrame(space);
    frames.options = exploreButtonFrame(space);
    placeLineRows(space, frames);
    return frames;
}

ViewRect topGameViewRectangle(const TabSize& tab)
{
    if (!tab.pad)
        return belowTopBand(tab);
    const double w = tab.width;
    const double h = tab.height;
    if (landscape(tab))
        return { w / 16, h / 10, 7 * w / 8, 2 * h / 3 };
    return { w / 16, h / 5, 7 * w / 8, h / 2 };
}

ViewRect placeSeekViewRectangle(const TabSize& tab)
{
    if (!tab.pad)
        return belowTopBand(tab);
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

ViewRect messageViewBounds(const ViewRect& boardFrame, bool pad)
{
    double x = boardFrame.x + boardFrame.width / 2 - 125;
    if (pad)
        x -= 30;
    return { x, pad ? 200.0 : 100.0, pad ? 320.0 : 260.0, 100 };
}

} // namespace corvane::board
