/*
 * Checks how the Presenter passes news from the session on to the screens. The window, the log-on
 * tab, the two chat tabs, the Board tab and the sound player are fakes that note what they are
 * told, while the settings, session state, chat logs and small boards are real. A test sets the
 * shown tab and the state, calls one of the Presenter's methods and compares the notes. Work that
 * the Presenter puts off waits in a queue until the test runs it.
 */
#include "shell/ui/presenter.h"

#include "chessboard/ui/board_image_cache.h"
#include "protocol/output_sinks.h"
#include "session/open_games_registry.h"
#include "shell/tab_switch.h"
#include "shell/ui/small_boards.h"
#include "support/queued_dispatcher.h"
#include "support/recording_sender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::shell::ui {
namespace {

    using Calls = std::vector<std::string>;

    // Tests write shown directly to choose the current tab. bringBoardTabForward() only notes the
    // call and leaves shown as it is, so a test must change the tab itself.
    struct FakeWindow : ShownTab {
        int getCurrentTab() const override { return shown; }
        void bringBoardTabForward() override { calls.push_back("board forward"); }
        void returnToLogOn() override { calls.push_back("back to log-on"); }
        int shown = reConnectIndex;
        Calls calls;
    };

    struct FakeLogOn : connection::ui::LogOnTabNews {
        void loggedOn() override { calls.push_back("logged on"); }
        void logOnRefused() override { calls.push_back("refused"); }
        Calls calls;
    };

    // Stands for both the Main View and the Channels tab, as two separate objects, so a call that
    // reaches the wrong one shows up in its notes. smallBoard is what the tab answers when asked
    // whether it shows a small board.
    struct FakeChatTab : console::ui::MainViewNews {
        void chatAdded() override { calls.push_back("chat"); }
        bool smallBoardShown() const override { return smallBoard; }
        void logOnChanged() override { calls.push_back("log-on changed"); }
        void networkUnavailable() override { calls.push_back("network alert"); }
        bool smallBoard = false;
        Calls calls;
    };

    // Records what the Board tab is told, by name.
    struct FakeBoardTab : board::ui::BoardTabNews {
        // Answers null unless a test sets game.
        std::shared_ptr<session::GameState> shownGame() const override { return game; }
        void showGame(const std::shared_ptr<session::GameState>&) override { note("show"); }
        void gameRestyled() override { note("restyled"); }
        void gameEnded(bool) override { note("ended"); }
        void examiningChanged() override { note("examining"); }
        void clockChanged(std::string_view) override { note("clock"); }
        void positionChanged(bool, bool) override { note("position"); }
        void holdingsChanged(bool) override { note("holdings"); }
        void userToMove(const session::GameState&) override { note("to move"); }
        void moveRefused() override { note("refused"); }
        void lastMoveAnnounced(const session::GameState&, const std::string&) override
        {
            note("announced");
        }
        void setNextPrevGameButtonsVisibleEnabled(bool) override { note("game buttons"); }
        void ownGameStarting() override { note("own game"); }
        void boardSettingsChanged() override { note("settings"); }
        void gameChatAdded() override { note("game chat"); }
        void chatPolicyChanged() override { note("chat policy"); }
        bool gameListShown() const override { return false; }
        void eventListChanged() override { note("events"); }
        void tournamentListChanged() override { note("tournaments"); }
        // Arguments are dropped by the callers: the tests compare which calls came and in what
        // order, not what they carried.
        void note(const std::string& call) { calls.push_back(call); }
        std::shared_ptr<session::GameState> game;
        Calls calls;
    };

    struct FakeSounds : platform::SoundPlayer {
        // Makes a string of its own from the view, since the viewed text need not last longer than
        // the call.
        void play(std::string_view sound) override { played.emplace_back(sound); }
        std::vector<std::string> played;
    };

    // Members are destroyed in reverse order, so presenter, declared last, goes before the
    // screens, logs and queue it was given.
    class PresenterTest : public ::testing::Test {
    protected:
        // Builds the Presenter over the fixture's members and replaces an earlier one if there is
        // one.
        void makePresenter()
        {
            presenter = std::make_unique<Presenter>(
                Presenter::Screens { window, logOn, mainView, channels, board, smallBoards },
                settings, sessionState, chatLog, gameChatLog, &sounds, queue);
        }

        // The constructor's body runs after all members are built, so the Presenter gets finished
        // objects although it is created here.
        PresenterTest() { makePresenter(); }

        settings::SharedSettings settings;
        session::SessionState sessionState;
        session::ChatLog chatLog;
        session::ChatLog gameChatLog;
        testing::RecordingSender sender;
        chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
        session::OpenGamesRegistry games;
        // Needs settings, sender, images and games, which must therefore stay declared above it.
        SmallBoards smallBoards { settings, sender, images, games };
        FakeWindow window;
        FakeLogOn logOn;
        FakeChatTab mainView;
        FakeChatTab channels;
        FakeBoardTab board;
        FakeSounds sounds;
        // Keeps posted work until runAll(), so a test can look at the state before and after it.
        testing::QueuedDispatcher queue;
        std::unique_ptr<Presenter> presenter;
    };

    TEST_F(PresenterTest, ChatRedrawsOnlyTheShownTabOfItsLog)
    {
        struct Row {
            const char* name;
            int shown;
            bool gameLog;
            Calls mainView;
            Calls channels;
            Calls board;
        };
        // The log decides which tabs are concerned and the shown tab decides whether one is told.
        // The main log belongs to the Main View and the Channels tab, the game log to the Board
        // tab; other pairs expect no call.
        const std::vector<Row> rows {
            { "main log on the Main View", mainViewIndex, false, { "chat" }, {}, {} },
            { "main log on the Channels tab", channelsIndex, false, {}, { "chat" }, {} },
            { "main log on the Board tab", boardIndex, false, {}, {}, {} },
            { "game log on the Board tab", boardIndex, true, {}, {}, { "game chat" } },
            { "game log on the Main View", mainViewIndex, true, {}, {}, {} },
        };
        for (const Row& row : rows) {
            // The fakes live through all rows, so the notes of the row before must be dropped or
            // they would be counted again.
            mainView.calls.clear();
            channels.calls.clear();
            board.calls.clear();
            window.shown = row.shown;
            // The two logs are told apart by which object is passed; the text kind is the same in
            // all rows.
            presenter->chatAdded(row.gameLog ? gameChatLog : chatLog, "tell");
            EXPECT_EQ(mainView.calls, row.mainView) << row.name;
            EXPECT_EQ(channels.calls, row.channels) << row.name;
            EXPECT_EQ(board.calls, row.board) << row.name;
        }
    }

    TEST_F(PresenterTest, MoveSoundsFollowTheShownTabAndTheSettings)
    {
        struct Row {
            const char* name;
            int shown;
            bool gameSounds;
            bool observationSounds;
            bool mainViewBoard;
            bool channelsBoard;
            bool current;
            std::size_t sounds;
        };
        // On the Board tab the game sounds setting counts; on a chat tab the observation sounds
        // setting does, and that same tab must have a small board. The other values are often set
        // the opposite way: "game sounds off" has everything else on and still expects 0, and "the
        // Main View without a board" has one on the Channels tab, which does not help.
        const std::vector<Row> rows {
            { "the Board tab's game", boardIndex, true, false, false, false, true, 1 },
            { "game sounds off", boardIndex, false, true, true, true, true, 0 },
            { "news of another game", boardIndex, true, true, false, false, false, 0 },
            { "the Main View's small board", mainViewIndex, false, true, true, false, true, 1 },
            { "the Main View without a board", mainViewIndex, true, true, false, true, true, 0 },
            { "the Channels tab's small board", channelsIndex, false, true, false, true, true, 1 },
            { "observation sounds off", channelsIndex, true, false, true, true, true, 0 },
            { "a small board on a tab not shown", settingsIndex, true, true, true, true, true, 0 },
        };
        for (const Row& row : rows) {
            sounds.played.clear();
            window.shown = row.shown;
            settings.setGameSounds(row.gameSounds);
            settings.setObservationSounds(row.observationSounds);
            mainView.smallBoard = row.mainViewBoard;
            channels.smallBoard = row.channelsBoard;
            // The row's current flag says whether the news is about the game shown. When it is
            // false no sound is expected, even with both settings on.
            presenter->positionChanged(row.current, true);
            EXPECT_EQ(sounds.played.size(), row.sounds) << row.name;
            // Checks that a sound played is the move sound. For rows that expect none the loop has
            // nothing to do.
            for (const std::string& sound : sounds.played)
                EXPECT_EQ(sound, protocol::soundFileFor("move")) << row.name;
        }
    }

    TEST_F(PresenterTest, TheTopGamesReloadOnlyWhileTheBoardTabShowsTheTournamentsAlways)
    {
        window.shown = mainViewIndex;
        // Dropped, not saved up: the list below holds only the tournament call, and the events
        // call appears only after a new change with the Board tab shown.
        presenter->eventListChanged();
        presenter->tournamentListChanged();
        EXPECT_EQ(board.calls, (Calls { "tournaments" }));
        window.shown = boardIndex;
        presenter->eventListChanged();
        EXPECT_EQ(board.calls, (Calls { "tournaments", "events" }));
    }

    TEST_F(PresenterTest, ARefusalBeforeTheServerNamedTheUserReturnsToTheLogOn)
    {
        window.shown = mainViewIndex;
        // A known user name means that the log-on has succeeded, so the refusal must reach neither
        // the log-on tab nor the window.
        sessionState.setWhoAmI("bob");
        presenter->logOnRefused();
        EXPECT_TRUE(logOn.calls.empty()) << "a refusal after the log-on is about something else";
        EXPECT_TRUE(window.calls.empty());

        // With an empty name the log-on is still under way. Now the log-on tab is told of the
        // refusal and the window goes back to it.
        sessionState.setWhoAmI("");
        presenter->logOnRefused();
        EXPECT_EQ(logOn.calls, (Calls { "refused" }));
        EXPECT_EQ(window.calls, (Calls { "back to log-on" }));
    }

    TEST_F(PresenterTest, TheChatLockIsReadAfterTheRestOfTheLogOnChunkWhileThePresenterLives)
    {
        // Only the log-on tab is told at once. The news for the chat tabs and the Board tab is
        // posted to the queue, so that what arrives in the same chunk is handled first.
        presenter->loggedOn();
        EXPECT_EQ(logOn.calls, (Calls { "logged on" }));
        EXPECT_TRUE(mainView.calls.empty()) << "not before the chunk's other datagrams";
        queue.runAll();
        EXPECT_EQ(mainView.calls, (Calls { "log-on changed" }));
        EXPECT_EQ(board.calls, (Calls { "chat policy" }));

        presenter->loggedOn();
        // Destroys the Presenter while its work is still queued. Running the queue must then do
        // nothing, so the Main View keeps its single note from the first log-on.
        presenter.reset();
        queue.runAll();
        EXPECT_EQ(mainView.calls, (Calls { "log-on changed" })) << "the tabs may be gone";
    }

    TEST_F(PresenterTest, TheUsersOwnGameBringsTheBoardTabForwardUnlessItIsShown)
    {
        window.shown = boardIndex;
        // With the Board tab already shown the window gets no request. The same call from the
        // Channels tab asks for it once.
        presenter->ownGameStarted();
        EXPECT_TRUE(window.calls.empty());
        window.shown = channelsIndex;
        presenter->ownGameStarted();
        EXPECT_EQ(window.calls, (Calls { "board forward" }));
    }

} // namespace
} // namespace corvane::shell::ui
