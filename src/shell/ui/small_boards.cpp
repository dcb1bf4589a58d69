#include "shell/ui/small_boards.h"

#include "platform/qt/drawn_elements_accessible.h"
#include "session/open_games_rules.h"

namespace corvane::shell::ui {

SmallBoards::SmallBoards(settings::SharedSettings& settings, protocol::CommandSender& sender,
    chessboard::ui::BoardImageCache& images, const session::OpenGamesRegistry& games)
    : settings_(settings)
    , sender_(sender)
    , images_(images)
    , games_(games)
{
}

QWidget* SmallBoards::make(Host host, QWidget* parent)
{
    // Small boards take no moves and leave the sounds to the presenter.
    auto* board = new board::ui::ServerBoardView(
        board::ui::ServerBoardView::Mode::Small, settings_, sender_, nullptr, images_, parent);
    board->setShownGame(gameFor(games_.shownGame()));
    (host == Host::mainView ? mainView_ : channels_) = board;
    return board;
}

void SmallBoards::showCurrentGame(Host host)
{
    board::ui::ServerBoardView* board = host == Host::mainView ? mainView_ : channels_;
    if (board == nullptr)
        return;
    board->setShownGame(gameFor(games_.shownGame()));
    board->setBackground();
}

std::vector<board::ui::ServerBoardView*> SmallBoards::boards() const
{
    std::vector<board::ui::ServerBoardView*> alive;
    for (board::ui::ServerBoardView* board : { mainView_.data(), channels_.data() }) {
        if (board != nullptr)
            alive.push_back(board);
    }
    return alive;
}

std::shared_ptr<session::GameState> SmallBoards::gameFor(
    const std::shared_ptr<session::GameState>& current) const
{
    return session::smallBoardGame(current, games_.openGames());
}

void SmallBoards::shownGameChanged(const std::shared_ptr<session::GameState>& game)
{
    // Only a different game is handed over.
    const auto shown = gameFor(game);
    for (auto* board : boards()) {
        if (shown && board->shownGame() != shown)
            board->setShownGame(shown);
    }
}

void SmallBoards::gameStarted(const std::shared_ptr<session::GameState>& current)
{
    refresh(gameFor(current));
}

void SmallBoards::refresh(const std::shared_ptr<session::GameState>& game)
{
    for (auto* board : boards()) {
        if (game)
            board->setShownGame(game);
        board->setBackground();
        board->redraw();
    }
}

void SmallBoards::gameEnded(bool current, const std::shared_ptr<session::GameState>& tabGame)
{
    for (auto* board : boards()) {
        if (current && board->shownGame() == tabGame)
            board->gameEnded();
        else
            board->redraw();
    }
}

void SmallBoards::examiningChanged()
{
    for (auto* board : boards())
        board->redraw();
}

void SmallBoards::clockChanged(
    std::string_view running, const std::shared_ptr<session::GameState>& tabGame)
{
    for (auto* board : boards()) {
        if (board->shownGame() == tabGame)
            board->startStopClock(running);
    }
}

void SmallBoards::positionChanged(
    bool current, bool transition, const std::shared_ptr<session::GameState>& tabGame)
{
    // The boards show the current game, and a small board may show the game observed during the
    // user's own: news of another game only redraws the others.
    for (auto* board : boards()) {
        if (current)
            board->gameUpdated(transition);
        else if (board->shownGame() != tabGame)
            board->gameUpdated(false);
        else
            board->redraw();
    }
}

void SmallBoards::holdingsChanged(bool current, const std::shared_ptr<session::GameState>& tabGame)
{
    // The boards redraw the hands only: the user's move shown before the server's board line
    // stays, whichever game the line names.
    for (auto* board : boards()) {
        board->redraw();
        if (current && board->shownGame() == tabGame)
            platform::qt::notifyElementsChanged(board);
    }
}

} // namespace corvane::shell::ui
