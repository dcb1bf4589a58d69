/*
 * Keeps the drawn board in step with one game's record and the temporary state laid over it. The
 * rules and, in BoardTab mode, the scenery share view_, so methods here change that state first
 * and redraw after. While the timer runs, tick() lays a running clock over the record's; server
 * updates, refusals and a change of game discard what they make stale. The methods taking a width
 * and height only measure a layout.
 */
#include "board/ui/server_board_view.h"

#include "board/board_clock.h"
#include "board/board_text_layout.h"
#include "board/ui/checked_send.h"
#include "chessboard/board_colors.h"
#include "platform/qt/localized_text.h"

namespace corvane::board::ui {

namespace {

    using platform::qt::localizedText;

    constexpr int kClockTickMs = 100;

} // namespace

// The base is handed scenery_ and rules_ before those members are constructed, so its constructor
// may keep them but not use them. view_ and sounds_ must stay declared ahead of rules_, which is
// built from them.
ServerBoardView::ServerBoardView(Mode mode, settings::SharedSettings& settings,
    protocol::CommandSender& sender, platform::SoundPlayer* sounds,
    chessboard::ui::BoardImageCache& images, QWidget* parent)
    : BoardView(scenery_, rules_, settings, images, parent)
    , mode_(mode)
    , settings_(settings)
    , sounds_(sounds)
    , rules_(settings, sender, sounds_, view_)
    , scenery_(settings, mode == Mode::Small, mode == Mode::BoardTab ? &view_ : nullptr)
{
    setTakesInput(mode == Mode::BoardTab);
    setAccessibleName(localizedText(mode == Mode::BoardTab ? "Board" : "Observation board"));
    rules_.setOnSendFailed([this] { showNetworkAlert(this); });
    clock_.setInterval(kClockTickMs);
    connect(&clock_, &QTimer::timeout, this, [this] { tick(); });
    setBackground();
}

ServerBoardView::~ServerBoardView() = default;

void ServerBoardView::setShownGame(std::shared_ptr<session::GameState> game)
{
    // For the same pointer nothing is dropped here, so an unconfirmed move stays in view_ until
    // gameUpdated or moveRefused clears it.
    if (game != shownGame()) {
        // This copy must come first, since the move on the next line may empty the pointer.
        rules_.setGame(game);
        scenery_.setGame(std::move(game));
        view_.dropShownMove();
        view_.dropTickedClock();
        resetInput();
        return;
    }
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
}

void ServerBoardView::gameUpdated(bool transition)
{
    // The record now holds the server's position and clocks.
    view_.dropShownMove();
    view_.dropTickedClock();
    if (transition)
        fadeIn();
    redrawBoard();
    platform::qt::notifyElementsChanged(this);
}

void ServerBoardView::redraw()
{
    redrawBoard();
}

void ServerBoardView::setBackground()
{
    // A choice that yields neither a texture nor a colour leaves the previous fill in place.
    const int choice = settings_.boardBackground();
    // The Board tab's board shows the two wood choices as textures over its whole area.
    if (mode_ == Mode::BoardTab && chessboard::isTextureBackground(choice)) {
        setBackgroundFill(choice, std::nullopt);
    } else if (const auto colour = chessboard::backgroundColor(choice,
                   shownGame() && !shownGame()->gameResult().empty(), mode_ == Mode::Small)) {
        setBackgroundFill(0, QColor(colour->red, colour->green, colour->blue, colour->alpha));
    }
}

void ServerBoardView::startStopClock(std::string_view running)
{
    // The match is exact, so an empty text starts the clock too. Starting a timer that already
    // runs begins its 100 ms interval afresh.
    if (running == "0")
        clock_.stop();
    else
        clock_.start();
}

void ServerBoardView::tick()
{
    if (!shownGame())
        return;
    if (const auto ticked = tickClock(*shownGame(), session::monotonicClockSeconds())) {
        view_.setTickedClock(ticked->white, ticked->text);
        redrawBoard();
    }
}

ClockTexts ServerBoardView::shownClocks() const
{
    if (!shownGame())
        return {};
    return view_.clockTexts(*shownGame());
}

void ServerBoardView::gameEnded()
{
    clock_.stop();
    input().reset();
    // The colour depends on gameResult(), so the result must be in the record before this call for
    // the finished tint to appear.
    setBackground();
    redrawBoard();
}

void ServerBoardView::moveRefused()
{
    view_.dropShownMove();
    redrawBoard();
}

void ServerBoardView::userToMove(const session::GameState& game)
{
    rules_.userToMove(game);
    redrawBoard();
}

SceneInput ServerBoardView::sceneInput(int width, int height) const
{
    // The scene is taken as it is now and only its size replaced, so a layout can be worked out
    // before the widget has that size.
    SceneInput input = scenery_.sceneInput(request());
    input.width = width;
    input.height = height;
    return input;
}

ConsoleArea ServerBoardView::setConsoleBounds(int width, int height) const
{
    return board::setConsoleBounds(boardSpace(sceneInput(width, height)));
}

void ServerBoardView::setConsoleRoom(ConsoleRoom room)
{
    if (room == scenery_.consoleRoom())
        return;
    scenery_.setConsoleRoom(room);
    redrawBoard();
}

double ServerBoardView::lowerPlayerTop(int width, int height) const
{
    const SceneInput input = sceneInput(width, height);
    return board::lowerPlayerTop(setOffsets(boardSpace(input)), height);
}

double ServerBoardView::upperPlayerBottom(int width, int height) const
{
    return board::upperPlayerBottom(setOffsets(boardSpace(sceneInput(width, height))));
}

bool ServerBoardView::vertical() const
{
    return layOutBoard(scenery_.sceneInput(request())).vertical;
}

} // namespace corvane::board::ui
