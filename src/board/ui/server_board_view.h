// The board view of a server game: the one board widget fed the server board's scenery and move
// rules. In BoardTab mode it is the Board tab's board: it takes moves by click, drag or keyboard,
// sends them through the CommandSender, keeps the premove until the user is to move, runs the
// shown clock and plays the board's sounds. In Small mode it is an observation board of the Main
// View or the Channels tab: it only draws the game, with three short lines, and takes no moves.
// The presenter hands it the game to show and tells it when the server changed or ended that
// game; the view never parses server text and builds its command lines in src/protocol. A screen
// reader finds 74 elements (more in crazyhouse) that follow what is drawn.
#pragma once

#include "board/board_view_state.h"
#include "board/server_board_geometry.h"
#include "board/server_board_rules.h"
#include "board/server_board_scenery.h"
#include "chessboard/board_sounds.h"
#include "chessboard/ui/board_image_cache.h"
#include "chessboard/ui/board_view.h"
#include "platform/sound_player.h"
#include "protocol/command_sender.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <string_view>

namespace corvane::board::ui {

class ServerBoardView : public chessboard::ui::BoardView {
    Q_OBJECT
public:
    enum class Mode { BoardTab, Small };

    // The settings, sender, sound player (null: silent) and image cache outlive the view.
    ServerBoardView(Mode mode, settings::SharedSettings& settings, protocol::CommandSender& sender,
        platform::SoundPlayer* sounds, chessboard::ui::BoardImageCache& images,
        QWidget* parent = nullptr);
    ~ServerBoardView() override;

    Mode mode() const { return mode_; }

    // The game shown. Another game closes the promotion picker, drops the selection and any
    // move not yet confirmed; the view redraws.
    void setShownGame(std::shared_ptr<session::GameState> game);
    const std::shared_ptr<session::GameState>& shownGame() const { return rules_.game(); }

    // The server changed the shown game (a board line, a move, holdings): a move shown before
    // now stands or is replaced. `transition` fades the new position in over 0.15 s.
    void gameUpdated(bool transition = false);
    // Draws again what the record and the settings say now, e.g. after a settings change.
    void redraw();
    // Takes the background from the settings (in the finished tint once the game has a result).
    void setBackground();
    // "0" stops the shown clock; any other text starts it ticking every 0.1 s.
    void startStopClock(std::string_view running);
    bool clockTicking() const { return clock_.isActive(); }
    // The clocks as the board draws them: the ticking one over the record's.
    ClockTexts shownClocks() const;
    // The shown game ended: the clock stops, the picker closes, nothing stays picked up.
    void gameEnded();
    // The server refused the user's move: the last position it confirmed is shown again.
    void moveRefused();
    // The user is to move in `game`: the premove kept for it goes out.
    void userToMove(const session::GameState& game);
    // What the board shows beyond the record (the unconfirmed move, the premove).
    const BoardViewState& viewState() const { return view_; }

    // The Board tab's console area for a view of that size.
    ConsoleArea setConsoleBounds(int width, int height) const;
    // What the Board tab needs for its console area: the board gives up size for it.
    void setConsoleRoom(ConsoleRoom room);
    // Where the lower player's line starts beside a board of that size.
    double lowerPlayerTop(int width, int height) const;
    // Where the upper player's clock ends beside a board of that size.
    double upperPlayerBottom(int width, int height) const;
    // The text and arrows stand under the board (as at the last layout).
    bool vertical() const;
    // The picked-up square, or -1.
    int from() const { return selectedSquare(); }

    // Told at the start of every click on the Board tab's board (the Board tab closes its
    // message box).
    void setOnBoardTouched(std::function<void()> touched) { setOnPressed(std::move(touched)); }

    // Shows and removals of the Channels tab's board: an odd count means it is on screen.
    int appearance() const { return appearance_; }
    void setAppearance(int value) { appearance_ = value; }
    bool shown() const { return appearance_ % 2 == 1; }

private:
    SceneInput sceneInput(int width, int height) const;
    void tick();

    Mode mode_;
    settings::SharedSettings& settings_;
    BoardViewState view_;
    chessboard::BoardSounds sounds_;
    ServerBoardRules rules_;
    ServerBoardScenery scenery_;
    QTimer clock_;
    int appearance_ = 0;
};

} // namespace corvane::board::ui
