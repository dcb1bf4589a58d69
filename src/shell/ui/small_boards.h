// The small observation boards of the Main View and the Channels tab. The shell makes them for the
// two tabs (the Channels tab asks once, the Main View each time it shows its board) and keeps
// them, so the presenter hands them the server's news without asking the tabs what they hold. A
// small board shows the session's current game, or during the user's own game the game the user
// observes; it takes no moves and leaves the sounds to the presenter. The news a board hears of
// the Board tab's game depends on whether it shows that game too. Main thread only.
#pragma once

#include "board/ui/server_board_view.h"
#include "chessboard/ui/board_image_cache.h"
#include "protocol/command_sender.h"
#include "session/game_state.h"
#include "session/open_games_registry.h"
#include "settings/shared_settings.h"

#include <QPointer>

#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace corvane::shell::ui {

class SmallBoards {
public:
    enum class Host { mainView, channels };

    // Everything here outlives the boards.
    SmallBoards(settings::SharedSettings& settings, protocol::CommandSender& sender,
        chessboard::ui::BoardImageCache& images, const session::OpenGamesRegistry& games);

    // A board for `host`, showing the current small-board game; the tab owns it.
    QWidget* make(Host host, QWidget* parent);
    // The board `host` has, if any, takes the current small-board game and the background.
    void showCurrentGame(Host host);

    // The registry's shown game changed: a board showing another game takes the new one.
    void shownGameChanged(const std::shared_ptr<session::GameState>& game);
    // A game started, `current` being the registry's current game: every board takes the game
    // it shows for it, its background and redraws.
    void gameStarted(const std::shared_ptr<session::GameState>& current);
    // A game's boards changed or the settings were left: every board takes `game` (unless
    // null), its background and redraws.
    void refresh(const std::shared_ptr<session::GameState>& game);

    // The server's news; `tabGame` is the Board tab's game.
    void gameEnded(bool current, const std::shared_ptr<session::GameState>& tabGame);
    void examiningChanged();
    void clockChanged(std::string_view running, const std::shared_ptr<session::GameState>& tabGame);
    void positionChanged(
        bool current, bool transition, const std::shared_ptr<session::GameState>& tabGame);
    void holdingsChanged(bool current, const std::shared_ptr<session::GameState>& tabGame);

private:
    // The boards alive, the Main View's first.
    std::vector<board::ui::ServerBoardView*> boards() const;
    // The game a small board shows when `current` is the registry's current game.
    std::shared_ptr<session::GameState> gameFor(
        const std::shared_ptr<session::GameState>& current) const;

    settings::SharedSettings& settings_;
    protocol::CommandSender& sender_;
    chessboard::ui::BoardImageCache& images_;
    const session::OpenGamesRegistry& games_;
    QPointer<board::ui::ServerBoardView> mainView_;
    QPointer<board::ui::ServerBoardView> channels_;
};

} // namespace corvane::shell::ui
