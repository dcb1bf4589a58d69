// The Board tab's two menus, rebuilt at every press: "Board Actions" about the game on the board
// and "Options", which opens the tab's panels. Which items show depends on whether the user
// plays, examines, observes or does none of these, and on guest status; while there is no
// connection, the Options items that only the server can fill stay in the menu but cannot be
// chosen, and say why. Items are listed in menu order with their English titles (the lookup keys
// of their translations).
#pragma once

#include "session/game_state.h"

#include <string_view>
#include <vector>

namespace corvane::board {

enum class BoardActionsState { Playing, Examining, Observing, Idle };

// Playing (the shown game only counts) comes first, then examining, then observing ("0" or
// "-2"); anything else, no game included, is idle.
BoardActionsState boardActionsState(bool playing, const session::GameState* shown);

enum class BoardMenuAction {
    // "Board Actions"
    TellOpponent,
    TellLastOpponent,
    Kibitz,
    Whisper,
    OfferDraw,
    Resign,
    OfferAbort,
    Adjourn,
    PlayTrainingBot,
    Flip,
    Rematch,
    Resume,
    Unexamine,
    Unobserve,
    ExamineMode,
    ExamineLastGame,
    OpenPgn,
    // "Options"
    FindAGame,
    JoinTournaments,
    PlayAChessEngine,
    OpeningExplorer,
    PlayBots,
    OpenLogFile,
    TopGames,
    ObserveAll,
    RecentGames,
    GameLibrary,
    // Both
    Cancel,
};

struct BoardMenuItem {
    std::string_view title;
    BoardMenuAction action;
    // Empty when the item can be chosen; else why not (English, the lookup key).
    std::string_view unavailable {};
    friend bool operator==(const BoardMenuItem&, const BoardMenuItem&) = default;
};

std::vector<BoardMenuItem> boardActionsItems(BoardActionsState state, bool guest);

// `playing`: any open game counts. `guestLogExists`: the guest's PGN log file is there.
// `connected`: the connection to the server stands.
std::vector<BoardMenuItem> optionsItems(
    bool playing, bool guest, bool guestLogExists, bool connected);

// Why a server item cannot be chosen while there is no connection.
inline constexpr std::string_view kNotConnectedReason = "Not connected to the server.";

// The guest's PGN log, whose presence offers "Open Log File".
inline constexpr std::string_view kGuestLogFile = "zivududoza-daz-guest-user.pgn";

} // namespace corvane::board
