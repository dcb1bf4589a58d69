/*
 * Builds both menus as fresh lists on each call and keeps no state between calls.
 * boardActionsState reduces the play flag and the shown game to one of four states;
 * boardActionsItems picks a fixed table of rows for that state, and pick keeps the rows meant for
 * a member or for a guest. optionsItems works without such a state: it appends items condition by
 * condition and then, when there is no connection, goes over the finished list to mark what cannot
 * be chosen. The order of the rows and of the appends is the menu order, with Cancel last.
 */
#include "board/board_tab_menus.h"

namespace corvane::board {

namespace {

    using Action = BoardMenuAction;

    // One row of a menu table: shown to members, to guests, or to both.
    struct Row {
        BoardMenuItem item;
        bool members = true;
        bool guests = true;
    };

    // Goes in the guests slot of a Row, hence false: { item, true, membersOnly } shows for members
    // and is left out for guests.
    constexpr bool membersOnly = false;

    // Reads only the flag for the current kind of user and keeps the table's order. In the Playing
    // state a guest gets Offer Draw, Resign, Offer Abort, Open Pgn and Cancel; Tell opponent and
    // Adjourn drop out.
    std::vector<BoardMenuItem> pick(std::initializer_list<Row> rows, bool guest)
    {
        std::vector<BoardMenuItem> items;
        for (const Row& row : rows) {
            if (guest ? row.guests : row.members)
                items.push_back(row.item);
        }
        return items;
    }

} // namespace

BoardActionsState boardActionsState(bool playing, const session::GameState* shown)
{
    // Tested before the null check, so a game in play gives Playing even when no game is shown.
    if (playing)
        return BoardActionsState::Playing;
    if (shown == nullptr)
        return BoardActionsState::Idle;
    if (shown->userExamines())
        return BoardActionsState::Examining;
    if (session::isObserving(shown->relation()))
        return BoardActionsState::Observing;
    return BoardActionsState::Idle;
}

std::vector<BoardMenuItem> boardActionsItems(BoardActionsState state, bool guest)
{
    // Rows that more than one state can use. Their titles are views of string literals, so the
    // returned items stay valid after these locals are gone.
    const Row cancel { { "Cancel", Action::Cancel } };
    const Row openPgn { { "Open Pgn", Action::OpenPgn } };
    const Row trainingBot { { "Play TrainingBot", Action::PlayTrainingBot } };
    const Row flip { { "Flip", Action::Flip } };
    const Row rematch { { "Rematch", Action::Rematch } };
    const Row resume { { "Resume", Action::Resume }, true, membersOnly };
    const Row tellLast { { "Tell Last opponent", Action::TellLastOpponent }, true, membersOnly };
    switch (state) {
    case BoardActionsState::Playing:
        return pick({ { { "Tell opponent", Action::TellOpponent }, true, membersOnly },
                        { { "Offer Draw", Action::OfferDraw } }, { { "Resign", Action::Resign } },
                        { { "Offer Abort", Action::OfferAbort } },
                        { { "Adjourn", Action::Adjourn }, true, membersOnly }, openPgn, cancel },
            guest);
    case BoardActionsState::Examining:
        return pick(
            { trainingBot, flip, { { "kibitz in game", Action::Kibitz }, true, membersOnly },
                { { "Unexamine", Action::Unexamine } }, tellLast, rematch, resume, openPgn,
                cancel },
            guest);
    case BoardActionsState::Observing:
        // A guest who observes may still tell the last opponent.
        return pick(
            { trainingBot, flip, { { "whisper in game", Action::Whisper }, true, membersOnly },
                { { "Unobserve", Action::Unobserve } },
                { { "Tell Last opponent", Action::TellLastOpponent } }, rematch, resume, openPgn,
                cancel },
            guest);
    // Leaves the switch for the list at the end, which also serves as the function's fallback
    // return.
    case BoardActionsState::Idle:
        break;
    }
    return pick({ trainingBot, { { "Examine Mode", Action::ExamineMode } },
                    { { "Examine Last Game", Action::ExamineLastGame } }, tellLast, rematch, resume,
                    openPgn, cancel },
        guest);
}

// A guest who is playing and has no log file gets just Find A Game, Play Bots, Broadcast and
// Cancel.
std::vector<BoardMenuItem> optionsItems(
    bool playing, bool guest, bool guestLogExists, bool connected)
{
    std::vector<BoardMenuItem> items { { "Find A Game", Action::FindAGame } };
    if (!playing && !guest)
        items.push_back({ "Join Tournaments", Action::JoinTournaments });
    if (!playing) {
        items.push_back({ "Play a Chess Engine", Action::PlayAChessEngine });
        items.push_back({ "Opening Explorer", Action::OpeningExplorer });
    }
    items.push_back({ "Play Bots", Action::PlayBots });
    if (guest) {
        if (guestLogExists)
            items.push_back({ "Open Log File", Action::OpenLogFile });
        // Shares its action with the members' "Watch & Broadcast"; the pass below goes by action,
        // not title, so it covers both.
        items.push_back({ "Broadcast", Action::TopGames });
    } else {
        items.push_back({ "Watch & Broadcast", Action::TopGames });
        items.push_back({ "observe *", Action::ObserveAll });
        items.push_back({ "My Recent Games", Action::RecentGames });
        items.push_back({ "My Game Library", Action::GameLibrary });
    }
    items.push_back({ "Cancel", Action::Cancel });
    if (connected)
        return items;
    // These panels and commands show or ask what only the server has.
    for (BoardMenuItem& item : items) {
        // Without a connection a member who is not playing finds five items marked, a guest only
        // Broadcast. The rest keep the empty reason that lets them be chosen.
        switch (item.action) {
        case Action::JoinTournaments:
        case Action::TopGames:
        case Action::ObserveAll:
        case Action::RecentGames:
        case Action::GameLibrary:
            item.unavailable = kNotConnectedReason;
            break;
        default:
            break;
        }
    }
    return items;
}

} // namespace corvane::board
