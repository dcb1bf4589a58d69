/*
 * Turns a game record and a board geometry into placed texts, each with a position, type size,
 * slot and frame. boardTabText chooses between a layout beside the board and one under it by
 * comparing the available width with the height, then adds the arrow positions and, where needed,
 * their labels; smallBoardText makes three fixed lines. All of them take the players by place, top
 * and bottom, so flipping the board swaps whole players, and all pass their texts through placed.
 * lowerPlayerTop and upperPlayerBottom give the edges of the players' texts beside the board and
 * must stay in step with besideLayout.
 */
#include "board/board_text_layout.h"

#include "board/board_text.h"
#include "board/game_kind.h"
#include "text/visible_text.h"

#include <algorithm>

namespace corvane::board {

namespace {

    // One player's texts as the record holds them.
    struct Player {
        // References into the game record and the clock texts, so a Player must not outlive
        // either. Only the bracketed strength is held by value, because it is built on the spot.
        const std::string& name;
        const std::string& title;
        const std::string& rating;
        std::string bracketed;
        const std::string& clock;
        bool black;
    };

    Player white(const session::GameState& game, const ClockTexts& clocks)
    {
        return { game.whiteName(), game.whiteTitle(), game.whiteELO(),
            bracketedMaterial(game.whiteMaterial()), clocks.white, false };
    }

    Player black(const session::GameState& game, const ClockTexts& clocks)
    {
        return { game.blackName(), game.blackTitle(), game.blackELO(),
            bracketedMaterial(game.blackMaterial()), clocks.black, true };
    }

    // Black stands at the top unless the board is flipped.
    Player topPlayer(const session::GameState& game, const ClockTexts& clocks)
    {
        return isFlipped(game) ? white(game, clocks) : black(game, clocks);
    }

    // Asks the same question as topPlayer with the answers exchanged, so each side appears exactly
    // once.
    Player bottomPlayer(const session::GameState& game, const ClockTexts& clocks)
    {
        return isFlipped(game) ? black(game, clocks) : white(game, clocks);
    }

    // The type size of the clocks beside the board; lowerPlayerTop also counts it as the clock's
    // height when it keeps the lower clock inside the view.
    constexpr int kBesideClockSize = 48;
    // The upper player's line, and the clock's frame under it.
    constexpr double kUpperNameTop = 80;
    // Used both to place the upper clock and in upperPlayerBottom; a different height in one of
    // them would make the reported end of the clock wrong.
    constexpr double kBesideClockFrame = 50;

    PlacedText placed(std::string text, double x, double y, int size, TextSlot slot,
        double frameWidth, double frameHeight)
    {
        // Names and lines come from the server: what would act or break a line shows as a
        // stand-in, drawn and read alike.
        return { text::oneLineText(text), x, y, size, slot, { x, y, frameWidth, frameHeight } };
    }

    void besideLayout(const session::GameState& game, const ClockTexts& clocks,
        const BoardGeometry& g, int height, std::vector<PlacedText>& texts)
    {
        // Starts 8 points right of the eight files, and a crazyhouse game leaves one more square
        // free. With boardX 5 and squareX 60 that is 493, or 553 for crazyhouse.
        const double x = g.boardX + 8 * g.squareX + 8 + (isCrazyhouse(game) ? g.squareX : 0);
        const int halfSquare = g.squareY / 2;
        const int clockSize = kBesideClockSize;
        // Only the lower player's line and clock depend on the view's height; the other texts hang
        // from the top.
        const double lowerY = lowerPlayerTop(g, height);
        texts.push_back(placed(gameLine(game), x, 10, 24, TextSlot::GameLine, 250, 25));
        texts.push_back(placed(materialLine(game), x, 40, 24, TextSlot::LastMove, 250, 25));
        const Player top = topPlayer(game, clocks);
        const Player bottom = bottomPlayer(game, clocks);
        texts.push_back(placed(besidePlayerLine(top.name, top.title, top.rating), x, kUpperNameTop,
            24, TextSlot::TopName, 200, 25));
        texts.push_back(placed(top.clock, x + 20, kUpperNameTop + halfSquare, clockSize,
            TextSlot::TopClock, 200, kBesideClockFrame));
        texts.push_back(placed(besidePlayerLine(bottom.name, bottom.title, bottom.rating), x,
            lowerY, 24, TextSlot::BottomName, 200, 25));
        texts.push_back(placed(
            bottom.clock, x + 20, lowerY + halfSquare, clockSize, TextSlot::BottomClock, 200, 50));
    }

    void underLayout(const session::GameState& game, const ClockTexts& clocks,
        const BoardGeometry& g, std::vector<PlacedText>& texts)
    {
        const double x = g.boardX + 15;
        const double gameY = 10;
        const double topY = 40;
        // Eight ranks below the board's top plus 10, and further by examineOffset's result, which
        // depends on whether the arrows step this game. With squareY 40 and boardY 80 it is 410
        // before that offset.
        const double bottomY = 8 * g.squareY + 10 + g.boardY + examineOffset(arrowsStepGame(game));
        const double clockX = g.boardX + 510;
        const int textSize = 24;
        const int clockSize = 36;

        // This layout has no line for the last move, so the move joins the game line after three
        // spaces; the strengths go into the players' lines instead.
        std::string line = gameLine(game);
        if (game.lastMoveText() != "none")
            line += "   " + game.lastMoveText();
        texts.push_back(placed(std::move(line), x, gameY, textSize, TextSlot::GameLine, 250, 25));

        const Player top = topPlayer(game, clocks);
        const Player bottom = bottomPlayer(game, clocks);
        // Black's shorter name frame leaves room for the clock on the same row.
        texts.push_back(placed(underPlayerLine(top.name, top.title, top.bracketed, top.rating), x,
            topY, textSize, TextSlot::TopName, top.black ? 100 : 250, 40));
        texts.push_back(
            placed(top.clock, clockX, topY - 5, clockSize, TextSlot::TopClock, 250, 40));
        texts.push_back(
            placed(underPlayerLine(bottom.name, bottom.title, bottom.bracketed, bottom.rating), x,
                bottomY, textSize, TextSlot::BottomName, bottom.black ? 100 : 250, 40));
        // The lower clock stands 6 points above its line's top, so 410 gives 404. With Black at
        // the bottom and the line at 50 or less it is 5, the same as for the upper clock.
        const int lift = bottom.black && bottomY <= 50 ? 0 : 1;
        texts.push_back(placed(
            bottom.clock, clockX, bottomY - lift - 5, clockSize, TextSlot::BottomClock, 250, 40));
    }

} // namespace

double lowerPlayerTop(const BoardGeometry& g, int height)
{
    const int halfSquare = g.squareY / 2;
    // Normally level with the last rank plus 20; in a low view it moves up so that the clock, half
    // a square further down, ends at the view's height. With squareY 60 and boardY 0, a height of
    // 600 gives 440, and 500 gives 422, since 422 + 30 + 48 = 500.
    return std::min<double>(7 * g.squareY + 20 + g.boardY, height - halfSquare - kBesideClockSize);
}

double upperPlayerBottom(const BoardGeometry& g)
{
    // Repeats besideLayout's sum for the upper clock: with squareY 60 it is 80 + 30 + 50 = 160.
    return kUpperNameTop + g.squareY / 2 + kBesideClockFrame;
}

TextLayout boardTabText(const session::GameState& game, const BoardGeometry& geometry,
    const ConsoleArea& console, const TextSpace& space, const ClockTexts& clocks)
{
    TextLayout layout;
    const int available = availableWidth(space.width, space.height, space.splitBoard, false);
    // Equal width and height count as vertical, so a square space puts the texts under the board.
    layout.vertical = available <= space.height;
    if (layout.vertical)
        underLayout(game, clocks, geometry, layout.texts);
    else
        besideLayout(game, clocks, geometry, space.height, layout.texts);

    // Without the split board the Board tab has arrow buttons of its own.
    layout.arrows.drawn = space.splitBoard && arrowsStepGame(game);
    // Position, box and left edges are filled in even when the arrows are not drawn; only the
    // labels depend on that flag.
    layout.arrows.top = arrowHeight(geometry, console, layout.vertical);
    layout.arrows.box = kArrowBoxSize;
    // arrowWidth counts arrows from 1 and its result serves as a left edge; the array counts from
    // 0, hence the shift.
    for (int arrow = 1; arrow <= 4; ++arrow)
        layout.arrows.left[static_cast<std::size_t>(arrow - 1)]
            = arrowWidth(arrow, geometry, console, layout.vertical);
    if (layout.arrows.drawn) {
        // In the order of the left edges, so "<<" belongs to arrow 1 and ">>" to arrow 4. The four
        // share one slot and differ only in place and text.
        constexpr const char* kLabels[] = { "<<", "<", ">", ">>" };
        const double height = static_cast<double>(kArrowBoxSize);
        for (int i = 0; i < 4; ++i)
            layout.texts.push_back(
                placed(kLabels[i], layout.arrows.left[static_cast<std::size_t>(i)],
                    layout.arrows.top, 36, TextSlot::Arrow, height, height));
    }
    return layout;
}

std::vector<PlacedText> smallBoardText(
    const session::GameState& game, const BoardGeometry& geometry, int width)
{
    constexpr int size = 20;
    const double lineHeight = size + 4;
    // The small boards show the clocks as the server reported them.
    const ClockTexts clocks { game.whiteClock(), game.blackClock() };
    const Player top = topPlayer(game, clocks);
    const Player bottom = bottomPlayer(game, clocks);
    // One point under the eighth rank: boardY 46 and squareY 20 give 207.
    const double bottomY = geometry.boardY + 8 * geometry.squareY + 1;
    // The lines start at x 1, so a frame one point narrower ends at the board's width; a width of
    // 0 gives an empty frame, not a negative one.
    const double frameWidth = std::max(width - 1, 0);
    return {
        placed(smallBoardInfoLine(game), 1, 1, size, TextSlot::GameLine, frameWidth, lineHeight),
        placed(smallBoardPlayerLine(top.clock, top.name, top.title, top.rating), 1, 22, size,
            TextSlot::TopName, frameWidth, lineHeight),
        placed(smallBoardPlayerLine(bottom.clock, bottom.name, bottom.title, bottom.rating), 1,
            bottomY, size, TextSlot::BottomName, frameWidth, lineHeight),
    };
}

} // namespace corvane::board
