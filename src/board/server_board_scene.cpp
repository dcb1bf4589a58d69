/*
 * Turns one SceneInput into a complete picture of the board in a single pass that keeps no state.
 * boardSpace() gathers what the layout depends on, layOutBoard() places the board first and then
 * the console, texts and arrows around it, and surroundings() describes that finished layout for
 * painting and for the screen reader. shownModel() works apart from the layout and chooses which
 * position is shown. A missing game is allowed throughout, but the settings pointer is read even
 * then and must be set.
 */
#include "board/server_board_scene.h"

#include "board/game_kind.h"
#include "chessboard/board_colors.h"
#include "chessboard/board_hits.h"

namespace corvane::board {

namespace {

    using chessboard::BoardArrow;
    using chessboard::ReadingEntry;
    using Part = ReadingEntry::Part;

    // The reading order of the text lines around the squares.
    constexpr TextSlot kTextsBefore[] { TextSlot::GameLine, TextSlot::LastMove, TextSlot::TopName,
        TextSlot::TopClock };
    constexpr TextSlot kTextsAfter[] { TextSlot::BottomName, TextSlot::BottomClock };

    // A slot the layout did not place still yields an entry, left at its defaults, so each text
    // line keeps its place in the reading order. Should a slot occur twice, the later text wins.
    ReadingEntry textEntry(const BoardLayout& layout, TextSlot slot)
    {
        ReadingEntry entry;
        for (const PlacedText& text : layout.texts) {
            if (text.slot == slot) {
                entry.name = text.text;
                entry.frame = text.frame;
                entry.shown = !text.text.empty();
            }
        }
        return entry;
    }

    // The result has nine entries for any layout: four texts, the squares, two texts, the arrows
    // and the holdings. The last three stand for whole groups of elements.
    std::vector<ReadingEntry> readingOrder(const BoardLayout& layout)
    {
        std::vector<ReadingEntry> reading;
        for (const TextSlot slot : kTextsBefore)
            reading.push_back(textEntry(layout, slot));
        reading.push_back({ Part::Squares });
        for (const TextSlot slot : kTextsAfter)
            reading.push_back(textEntry(layout, slot));
        reading.push_back({ Part::Arrows });
        reading.push_back({ Part::Holdings });
        return reading;
    }

} // namespace

BoardSpace boardSpace(const SceneInput& input)
{
    const session::GameState* game = input.game;
    const bool steps = game != nullptr && arrowsStepGame(*game);
    const bool crazyhouse = game != nullptr && isCrazyhouse(*game);
    // The values follow the order of BoardSpace's fields, so a field added or moved there must be
    // matched here. The 0 is the tab bar's height, as the desktop has none.
    return { input.width, input.height, input.embedded, input.settings->splitBoard(), 0,
        examineOffset(steps), crazyhouse, input.consoleRoom };
}

BoardLayout layOutBoard(const SceneInput& input)
{
    BoardLayout layout;
    const session::GameState* game = input.game;
    const BoardSpace space = boardSpace(input);
    layout.crazyhouse = space.crazyhouse;
    layout.flipped = game != nullptr && isFlipped(*game);
    // The geometry comes before both early returns, so a view without a game still gets a board
    // size. What follows is placed relative to it.
    layout.geometry = setOffsets(space);
    if (game == nullptr)
        return layout;
    // A small board leaves the console area and the arrows at their defaults, so its arrows count
    // as not drawn.
    if (input.embedded) {
        layout.texts = smallBoardText(*game, layout.geometry, input.width);
        return layout;
    }
    layout.console = setConsoleBounds(space);
    // Without a view state there is no ticking clock to ask, so the times stand as the record has
    // them.
    const ClockTexts clocks = input.view ? input.view->clockTexts(*game)
                                         : ClockTexts { game->whiteClock(), game->blackClock() };
    TextLayout text = boardTabText(*game, layout.geometry, layout.console,
        { input.width, input.height, space.splitBoard }, clocks);
    layout.vertical = text.vertical;
    layout.arrows = text.arrows;
    layout.texts = std::move(text.texts);
    return layout;
}

chessboard::ShownBoard shownModel(const SceneInput& input)
{
    chessboard::ShownBoard shown;
    if (input.game == nullptr)
        return shown;
    const session::GameState& game = *input.game;
    // With 30 moves in the game and the scroll top at 28 the user is looking back, and the
    // scroll-back board wins over the unconfirmed move, which in turn wins over the record's
    // board.
    const bool scrolledBack = game.scrollMoveTop() < game.moveTop();
    shown.flipped = isFlipped(game);
    shown.position.board = scrolledBack ? game.scrollBoard()
        : input.view                    ? input.view->shownBoard(game)
                                        : game.board();
    shown.position.hands.holdings = game.holdings();
    // A drop has no from square to mark.
    shown.lastFrom = game.lastMove() ? game.lastMove()->from : chess::kNoSquare;
    shown.lastTo = game.lastMove() ? game.lastMove()->to : chess::kNoSquare;
    // Without a premove the two squares keep the model's defaults.
    if (const Premove* premove = input.view ? input.view->premove(game) : nullptr) {
        shown.premoveFrom = premove->from();
        shown.premoveTo = premove->to();
    }
    shown.holdings = isCrazyhouse(game);
    // Until the first board line names an orientation, Black's pieces stand in the lower half.
    shown.blackHandBelow = !game.hasBoardLine() || game.shownFlipped();
    // No dragged piece is shown over a past position.
    shown.dragShown = !scrolledBack;
    return shown;
}

// Needs the layout made from the same input, otherwise texts and arrows would not match the board.
// Without a game only the geometry and the reading order are filled in.
chessboard::BoardSurroundings surroundings(const SceneInput& input, const BoardLayout& layout)
{
    chessboard::BoardSurroundings around;
    around.geometry = layout.geometry;
    around.reading = readingOrder(layout);
    if (input.game == nullptr)
        return around;
    const settings::SharedSettings& settings = *input.settings;
    around.hasGame = true;
    around.light = settings.currentLightSquareColor();
    around.dark = settings.currentDarkSquareColor();
    around.textColor = chessboard::textColor(settings.boardBackground());
    around.frameWidth = input.embedded ? 2 : 3;
    around.announceEmpty = settings.announceEmpty();
    for (const PlacedText& text : layout.texts)
        around.texts.push_back({ text.text, text.x, text.y, text.fontSize });
    around.stepArrows = layout.arrows.drawn;
    // Four arrows are listed even when they are not drawn; the last value marks them as hidden, so
    // their number stays the same.
    for (int arrow = 1; arrow <= 4; ++arrow)
        around.arrows.push_back({ arrow, arrowTouch(arrow, layout.arrows),
            arrowFrame(arrow, layout.arrows), layout.arrows.drawn });
    return around;
}

chessboard::BoardPicture serverBoardPicture(const SceneInput& input)
{
    const BoardLayout layout = layOutBoard(input);
    return { shownModel(input), surroundings(input, layout) };
}

} // namespace corvane::board
