/*
 * Checks the two menus of the board tab as lists of items: the actions menu, chosen by what the
 * user is doing with the shown game, and the options menu, chosen by playing, guest, log file and
 * connection. For actions, boardActionsState first reduces the game to one state and
 * boardActionsItems then turns that state into items. The tests reduce items to their titles and
 * compare whole lists, so an item that is added, dropped or moved makes a case fail. An item that
 * cannot be chosen stays in the list and carries the reason as text.
 */
#include "board/board_tab_menus.h"
#include "protocol/style12_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::board {
namespace {

    using Titles = std::vector<std::string>;

    // Keeps the order of the items, which makes the comparisons below check the order of the menu
    // as well as its content.
    Titles titles(const std::vector<BoardMenuItem>& items)
    {
        Titles shown;
        for (const auto& item : items)
            shown.emplace_back(item.title);
        return shown;
    }

    // Relation and examining are set separately, so a record can hold one without the other. The
    // relation is given as its protocol code and translated before it is stored.
    session::GameState gameWith(const std::string& relation, bool examining = false)
    {
        session::GameState game;
        game.setRelation(protocol::relationOfCode(relation).value());
        game.setUserExamines(examining);
        return game;
    }

    TEST(BoardTabMenus, ActionsMenuStateComesFromTheShownGame)
    {
        struct Case {
            const char* name;
            bool playing;
            std::optional<session::GameState> shown;
            BoardActionsState expected;
        };
        // The playing flag is tested before the game, so it wins even over a game being examined.
        // Without that flag a game of the user's own, code 1, gives Idle and not Playing, because
        // the state follows the flag and not the relation alone.
        const Case cases[] = {
            { "playing wins", true, gameWith("2", true), BoardActionsState::Playing },
            { "examining", false, gameWith("2", true), BoardActionsState::Examining },
            { "observing a played game", false, gameWith("0"), BoardActionsState::Observing },
            { "observing an examined game", false, gameWith("-2"), BoardActionsState::Observing },
            { "own game whose clock stopped", false, gameWith("1"), BoardActionsState::Idle },
            { "ended game", false, gameWith("-3"), BoardActionsState::Idle },
            { "no game", false, std::nullopt, BoardActionsState::Idle },
        };
        for (const auto& c : cases) {
            // Each case owns its game, so the pointer stays valid for the call; a case without a
            // game passes null and must give Idle.
            EXPECT_EQ(boardActionsState(c.playing, c.shown ? &*c.shown : nullptr), c.expected)
                << c.name;
        }
    }

    TEST(BoardTabMenus, ActionsMenuItemsPerStateForMembersAndGuests)
    {
        struct Case {
            const char* name;
            BoardActionsState state;
            bool guest;
            Titles expected;
        };
        // Every list ends with "Open Pgn" and "Cancel". Guests lose "Tell opponent" and "Adjourn"
        // while playing, the chat item while examining or observing, and "Resume" wherever members
        // have it. "Tell Last opponent" is the uneven one: guests lose it when examining or idle
        // but keep it when observing, so one rule for all states would break a case.
        const Case cases[] = {
            { "member playing", BoardActionsState::Playing, false,
                { "Tell opponent", "Offer Draw", "Resign", "Offer Abort", "Adjourn", "Open Pgn",
                    "Cancel" } },
            { "guest playing", BoardActionsState::Playing, true,
                { "Offer Draw", "Resign", "Offer Abort", "Open Pgn", "Cancel" } },
            { "member examining", BoardActionsState::Examining, false,
                { "Play TrainingBot", "Flip", "kibitz in game", "Unexamine", "Tell Last opponent",
                    "Rematch", "Resume", "Open Pgn", "Cancel" } },
            { "guest examining", BoardActionsState::Examining, true,
                { "Play TrainingBot", "Flip", "Unexamine", "Rematch", "Open Pgn", "Cancel" } },
            { "member observing", BoardActionsState::Observing, false,
                { "Play TrainingBot", "Flip", "whisper in game", "Unobserve", "Tell Last opponent",
                    "Rematch", "Resume", "Open Pgn", "Cancel" } },
            { "guest observing still tells the last opponent", BoardActionsState::Observing, true,
                { "Play TrainingBot", "Flip", "Unobserve", "Tell Last opponent", "Rematch",
                    "Open Pgn", "Cancel" } },
            { "member idle", BoardActionsState::Idle, false,
                { "Play TrainingBot", "Examine Mode", "Examine Last Game", "Tell Last opponent",
                    "Rematch", "Resume", "Open Pgn", "Cancel" } },
            { "guest idle", BoardActionsState::Idle, true,
                { "Play TrainingBot", "Examine Mode", "Examine Last Game", "Rematch", "Open Pgn",
                    "Cancel" } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(titles(boardActionsItems(c.state, c.guest)), c.expected) << c.name;
    }

    TEST(BoardTabMenus, OptionsMenuItems)
    {
        struct Case {
            const char* name;
            bool playing;
            bool guest;
            bool guestLog;
            Titles expected;
        };
        // Playing takes out tournaments, the chess engine and the opening explorer. Being a guest
        // takes out tournaments, "observe *" and the two lists of own games, and shortens "Watch &
        // Broadcast" to "Broadcast". The log file adds an item only when the user is also a guest,
        // which the last case holds down by expecting the plain member list.
        const Case cases[] = {
            { "member", false, false, false,
                { "Find A Game", "Join Tournaments", "Play a Chess Engine", "Opening Explorer",
                    "Play Bots", "Watch & Broadcast", "observe *", "My Recent Games",
                    "My Game Library", "Cancel" } },
            { "member playing", true, false, false,
                { "Find A Game", "Play Bots", "Watch & Broadcast", "observe *", "My Recent Games",
                    "My Game Library", "Cancel" } },
            { "guest without the log file", false, true, false,
                { "Find A Game", "Play a Chess Engine", "Opening Explorer", "Play Bots",
                    "Broadcast", "Cancel" } },
            { "guest with the log file", false, true, true,
                { "Find A Game", "Play a Chess Engine", "Opening Explorer", "Play Bots",
                    "Open Log File", "Broadcast", "Cancel" } },
            { "a member's file is no guest log", false, false, true,
                { "Find A Game", "Join Tournaments", "Play a Chess Engine", "Opening Explorer",
                    "Play Bots", "Watch & Broadcast", "observe *", "My Recent Games",
                    "My Game Library", "Cancel" } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(titles(optionsItems(c.playing, c.guest, c.guestLog, true)), c.expected)
                << c.name;
    }

    // An empty reason means the item can be chosen, so the items with text in that field are the
    // ones collected here.
    Titles unavailableTitles(const std::vector<BoardMenuItem>& items)
    {
        Titles shown;
        for (const auto& item : items) {
            if (!item.unavailable.empty())
                shown.emplace_back(item.title);
        }
        return shown;
    }

    TEST(BoardTabMenus, WithoutAConnectionTheServerItemsStayButCannotBeChosen)
    {
        // The last argument is the connection. The same call with and without it must give the
        // same titles, so a lost connection changes what can be chosen but not where an item
        // stands.
        const auto member = optionsItems(false, false, false, false);
        EXPECT_EQ(titles(member), titles(optionsItems(false, false, false, true)))
            << "the menu keeps its shape";
        // "Find A Game", the chess engine, the opening explorer and "Play Bots" are absent here,
        // so they can still be chosen without a connection.
        EXPECT_EQ(unavailableTitles(member),
            (Titles { "Join Tournaments", "Watch & Broadcast", "observe *", "My Recent Games",
                "My Game Library" }));
        for (const auto& item : member) {
            if (!item.unavailable.empty()) {
                EXPECT_EQ(item.unavailable, "Not connected to the server.") << item.title;
            }
        }
        // For a guest with a log file just the broadcast item is barred; opening the log stays
        // possible.
        EXPECT_EQ(
            unavailableTitles(optionsItems(false, true, true, false)), Titles { "Broadcast" });
        EXPECT_TRUE(unavailableTitles(optionsItems(false, false, false, true)).empty());
    }

} // namespace
} // namespace corvane::board
