/*
 * Drives the whole board tab through its buttons, keys, menus and accessibility actions, and
 * checks the lines sent, the controls shown and the game on the board. Tests open games with
 * openGame, put one on the board with show, act on the tab and then read the fixture's sender,
 * logs and counters. A command usually goes from a control through the tab to the recording
 * sender, while arrows on an observed game change its record without a line. Buttons follow the
 * shown game and the session state, so some tests call gameChanged or tabShown after changing
 * either one.
 */
#include "board/ui/board_tab.h"

#include "board/ui/support/board_tab_fixture.h"
#include "protocol/server_move_text.h"
#include "protocol/server_variants.h"
#include "session/chat_type.h"
#include "support/accessible_names.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace corvane::board::ui {
namespace {

    using Lines = std::vector<std::string>;

    class BoardTabTest : public ::testing::Test, public testing::BoardTabFixture {
    protected:
        // Menus are deleted as well as alerts, so that one left open by a test is not found among
        // the top-level windows by the next.
        void TearDown() override
        {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget) || qobject_cast<QMenu*>(widget))
                    delete widget;
            }
        }

        // The menu titled "Board Actions" belongs to clickedOptionsButton, while the one titled
        // "Options" belongs to clickedExploreButton. A failed ASSERT leaves this helper but not
        // the test that called it.
        void openActions()
        {
            tab->clickedOptionsButton();
            ASSERT_NE(tab->activeMenu(), nullptr);
        }

        void openOptions()
        {
            tab->clickedExploreButton();
            ASSERT_NE(tab->activeMenu(), nullptr);
        }

        // Echoed lines of the game chat log: (text, type).
        std::vector<std::pair<std::string, std::string>> echoes() const
        {
            // Pairs each text with its type by index, in the order of the log.
            std::vector<std::pair<std::string, std::string>> lines;
            for (int i = 0; i < gameChatLog.total(); ++i)
                lines.emplace_back(gameChatLog.getChatAt(i), gameChatLog.getTypeAt(i));
            return lines;
        }
    };

    TEST_F(BoardTabTest, ActionsMenuFollowsTheShownGame)
    {
        show(openGame("7", "1", "1"));
        openActions();
        // Compares the whole list, so an added, missing or moved item fails the test.
        EXPECT_EQ(menuTitles(),
            QStringList({ "Tell opponent", "Offer Draw", "Resign", "Offer Abort", "Adjourn",
                "Open Pgn", "Cancel" }));
        choose("Offer Draw");
        // The menu is opened anew before each choice, as one opening serves one choice.
        openActions();
        choose("Resign");
        openActions();
        choose("Adjourn");
        // Draw and resign go out as bare words, while adjourn carries the "multi" prefix.
        EXPECT_EQ(sender.lines, (Lines { "Draw", "Resign", "multi adjourn" }));

        // Another game is observed on the board: only the shown game counts.
        show(openGame("123", "0"));
        openActions();
        EXPECT_TRUE(menuTitles().contains("Unobserve"));
        choose("Unobserve");
        // The number comes from the shown game, 123, although the played game 7 is still open.
        EXPECT_EQ(sender.lines.back(), "multi unobserve 123");
    }

    TEST_F(BoardTabTest, IdleMemberExaminesTheLastGame)
    {
        sessionState.setWhoAmI("knightrider");
        // The relation is still that of the user's own game; the last argument, "0" where a
        // running game has "1", is what makes the user idle.
        show(openGame("7", "1", "0"));
        openActions();
        EXPECT_TRUE(menuTitles().contains("Examine Mode"));
        choose("Examine Last Game");
        // The handle set above goes into the command, and -1 stands for the last game.
        EXPECT_EQ(sender.lines, (Lines { "multi examine knightrider -1" }));
    }

    TEST_F(BoardTabTest, OptionsMenuCountsAnyPlayedGame)
    {
        // Game 7 is played but not shown. It still keeps the chess engine and the opening explorer
        // out of the menu, both of which an idle guest is offered.
        openGame("7", "-1", "1");
        show(openGame("9", "0"));
        openOptions();
        EXPECT_EQ(menuTitles(),
            QStringList({ "Find A Game", "Play Bots", "Watch & Broadcast", "observe *",
                "My Recent Games", "My Game Library", "Cancel" }));
        // The item's title begins with a small letter but the command with a capital, so the line
        // is not simply the title.
        choose("observe *");
        EXPECT_EQ(sender.lines, (Lines { "Observe *" }));
    }

    TEST_F(BoardTabTest, GuestSeesTheLogFileWhenItExists)
    {
        sessionState.setGuest(true);
        openOptions();
        EXPECT_FALSE(menuTitles().contains("Open Log File"));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the menu looks for it.
        std::ofstream(documents / std::string(kGuestLogFile)) << "[Event \"x\"]\n";
        // The menu is built afresh on opening, which is when the new file is noticed.
        openOptions();
        EXPECT_EQ(menuTitles(),
            QStringList({ "Find A Game", "Play a Chess Engine", "Opening Explorer", "Play Bots",
                "Open Log File", "Broadcast", "Cancel" }));
        choose("Open Log File");
        ASSERT_FALSE(explorer.isNull());
        EXPECT_TRUE(explorerPgn);
    }

    TEST_F(BoardTabTest, DeadConnectionStopsTheClockAndOffersTheIdleMenu)
    {
        const auto game = openGame("7", "1", "1");
        show(game);
        // Sets the clock ticking first; otherwise the check that it has stopped would prove
        // nothing.
        tab->boardView()->startStopClock("1");
        connected = false;
        // Opening the menu is the step at which the tab notices the lost connection and stops the
        // clock.
        openActions();
        EXPECT_TRUE(menuTitles().contains("Examine Mode"));
        EXPECT_FALSE(tab->boardView()->clockTicking());
        EXPECT_TRUE(game->clockRunning()) << "the record keeps what the server said";
    }

    TEST_F(BoardTabTest, OfflineTheServerItemsShowDisabledAndSayWhy)
    {
        connected = false;
        openOptions();
        QStringList disabled;
        for (QAction* action : tab->activeMenu()->actions()) {
            // Separators are passed over, since they are actions too but carry no title or reason.
            if (action->isSeparator() || action->isEnabled())
                continue;
            disabled << action->text();
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(QAccessible::Description), "Not connected to the server.");
        }
        // The doubled ampersand is Qt's way of writing a plain one in an action's text, where a
        // single one would mark a shortcut letter.
        EXPECT_EQ(disabled,
            QStringList({ "Join Tournaments", "Watch && Broadcast", "observe *", "My Recent Games",
                "My Game Library" }));
        // The menu starts on an item that still works offline.
        EXPECT_EQ(tab->activeMenu()->activeAction()->text(), "Find A Game");
        choose("observe *");
        EXPECT_TRUE(sender.lines.empty()) << "a disabled item does nothing";
    }

    TEST_F(BoardTabTest, MenuButtonsWaitForAnOpenPopupAndCloseTheListPanels)
    {
        tab->overlays().addTopGamesView();
        tab->overlays().addMessageView(protocol::GameMessageKind::Kibitz);
        // While another popup is open, the button must neither open a menu nor close the panels.
        popupShowing = true;
        tab->clickedExploreButton();
        EXPECT_EQ(tab->activeMenu(), nullptr);
        EXPECT_NE(tab->overlays().topGamesView(), nullptr);

        // The panels cover the button; the menu key still opens the menu.
        popupShowing = false;
        // The same click now goes through, and the list panel and the message box both make way
        // for the menu.
        tab->clickedExploreButton();
        EXPECT_NE(tab->activeMenu(), nullptr);
        EXPECT_EQ(tab->overlays().topGamesView(), nullptr);
        EXPECT_EQ(tab->overlays().messageView(), nullptr);
    }

    TEST_F(BoardTabTest, TheKeyboardOpensTheMenus)
    {
        tab->show();
        QApplication::setActiveWindow(tab.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        const struct {
            const char* name;
            QWidget* focused;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            { "Menu key on the board", tab->boardView(), Qt::Key_Menu, Qt::NoModifier },
            { "Shift+F10 on the board", tab->boardView(), Qt::Key_F10, Qt::ShiftModifier },
            { "Shift+F10 on a button", tab->clearChatButton(), Qt::Key_F10, Qt::ShiftModifier },
        };
        // The keys are sent to the widget that has the focus, so the third row shows that a button
        // passes the menu key on to the tab.
        for (const auto& row : keys) {
            row.focused->setFocus();
            QTest::keyClick(row.focused, row.key, row.modifiers);
            ASSERT_NE(tab->activeMenu(), nullptr) << row.name;
            EXPECT_EQ(tab->activeMenu()->title(), "Board Actions") << row.name;
            tab->activeMenu()->close();
            // Lets the closed menu's pending events run before the next row opens another.
            QTest::qWait(0);
        }

        tab->exploreButton()->setFocus();
        // The space bar presses the button as a click would, and the menu opens with its first
        // item already chosen.
        QTest::keyClick(tab->exploreButton(), Qt::Key_Space);
        ASSERT_NE(tab->activeMenu(), nullptr);
        EXPECT_EQ(tab->activeMenu()->title(), "Options");
        EXPECT_EQ(tab->activeMenu()->activeAction()->text(), "Find A Game");
    }

    TEST_F(BoardTabTest, NextAndPreviousCycleThroughTheOpenGames)
    {
        const auto g1 = openGame("1", "0");
        const auto g2 = openGame("2", "0");
        const auto g3 = openGame("3", "0");
        EXPECT_FALSE(tab->nextGame()->isHidden());
        // Starting from the middle game lets two steps forward cross the end of the list: 2, 3,
        // then round to 1. One step back from 1 returns to 3.
        show(g2);
        tab->clickedNextGame();
        EXPECT_EQ(tab->boardView()->shownGame(), g3);
        tab->clickedNextGame();
        EXPECT_EQ(tab->boardView()->shownGame(), g1);
        tab->clickedPrevGame();
        EXPECT_EQ(tab->boardView()->shownGame(), g3);
        EXPECT_EQ(registry.shownGame(), g3) << "the shown game becomes the current game";
    }

    TEST_F(BoardTabTest, GameButtonsShowFromTwoOpenGamesAndMoveTheConsoleDown)
    {
        // The user's own game offers no analysis, so no button stands above the console yet.
        show(openGame("1", "1"));
        // The tab has not been shown, so isVisible() would be false for every control. isHidden()
        // tells whether the button itself was put away.
        EXPECT_TRUE(tab->nextGame()->isHidden());
        const int top = tab->console()->geometry().top();
        openGame("2", "0");
        EXPECT_FALSE(tab->nextGame()->isHidden());
        EXPECT_FALSE(tab->prevGame()->isHidden());
        // Compared with the position measured before the second game opened; the next check makes
        // sure that the console clears the buttons and does not merely move.
        EXPECT_GT(tab->console()->geometry().top(), top);
        EXPECT_GT(tab->console()->geometry().top(), tab->nextGame()->geometry().bottom());
    }

    TEST_F(BoardTabTest, TypedLineGoesOutAsTypedAndIsEchoedOnlyWhenSent)
    {
        tab->typingField()->setText(QString::fromUtf8("tell bob \u201Chi\u201D"));
        tab->inputDidEnd();
        // The curly quotes become straight ones and a newline is added on the way out, while the
        // echo keeps the curly ones.
        EXPECT_EQ(sender.lines, (Lines { "tell bob \"hi\"\n" }));
        ASSERT_EQ(echoes().size(), 1u);
        EXPECT_EQ(echoes()[0].first, "tell bob \u201Chi\u201D\n")
            << "the echo keeps what was typed";
        EXPECT_EQ(echoes()[0].second, session::chat_type::typedText);
        EXPECT_TRUE(tab->typingField()->text().isEmpty());

        // A failed send keeps the text in the field and writes no echo, so the user can try again.
        sender.fails = true;
        tab->typingField()->setText("finger bob");
        tab->inputDidEnd();
        EXPECT_EQ(echoes().size(), 1u) << "nothing echoed as sent";
        EXPECT_EQ(tab->typingField()->text(), "finger bob") << "nothing lost";

        sender.fails = false;
        show(openGame("5", "2"));
        tab->typingField()->clear();
        // The empty line goes out as a bare newline and is not echoed, so the log still holds the
        // one entry from the first line.
        tab->inputDidEnd();
        EXPECT_EQ(sender.lines.back(), "\n") << "an empty line steps the examined game";
        EXPECT_EQ(echoes().size(), 1u);
    }

    TEST_F(BoardTabTest, QuickSeeksClearChatAndBlockReports)
    {
        // Buttons count from 0, so number 3 is the fourth of 1, 3, 5, 15 and 25 minutes. The seek
        // goes out on the press, without a release.
        QTest::mousePress(tab->quickSeekButton(3), Qt::LeftButton);
        EXPECT_EQ(sender.lines, (Lines { "multi 15-minute" }));

        chatLog.addChat("a shout\n", "shout");
        chatLog.addChat("from the server\n", "server_text");
        // A block sent from the console's name menu, as its dialog echoes it.
        gameChatLog.addChat("multi +censor troll\n", "typed");
        // The shout goes, while the server's line and the typed block stay, so each log is left
        // with one entry.
        QTest::mousePress(tab->clearChatButton(), Qt::LeftButton);
        EXPECT_EQ(chatLog.total(), 1) << "the server's own lines stay";
        EXPECT_EQ(gameChatLog.total(), 1) << "the echoed block stays";
    }

    // Each arrow by its button, by its key on the focused board and by its accessibility action.
    TEST_F(BoardTabTest, ArrowsStepAnExaminedGameOnTheServer)
    {
        show(openGame("5", "2"));
        tab->show();
        QApplication::setActiveWindow(tab.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        // The order is that of arrows 1 to 4, and the same list serves for the buttons, the keys
        // and the screen reader.
        const Lines steps { "multi backward 999", "multi backward", "multi forward",
            "multi forward 999" };
        for (int arrow = 1; arrow <= 4; ++arrow) {
            ASSERT_TRUE(tab->arrowButton(arrow)->isVisible()) << arrow;
            QTest::mousePress(tab->arrowButton(arrow), Qt::LeftButton);
        }
        EXPECT_EQ(sender.lines, steps) << "the buttons";

        // The kept lines are cleared between the three ways, so a later one cannot pass on an
        // earlier one's lines.
        sender.lines.clear();
        tab->boardView()->setFocus();
        // Home, Page Up, Page Down and End stand for arrows 1, 2, 3 and 4 in that order.
        for (const auto key : { Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End })
            QTest::keyClick(tab->boardView(), key);
        EXPECT_EQ(sender.lines, steps) << "the keys";

        // A screen reader finds the four arrows in the tab by their names in words.
        sender.lines.clear();
        QAccessibleInterface* tabInterface = QAccessible::queryAccessibleInterface(tab.get());
        // Looks through the tab's direct children for a visible button of that name and returns
        // null when there is none, which the caller checks before pressing.
        const auto findByName = [tabInterface](const QString& name) -> QAccessibleInterface* {
            for (int i = 0; i < tabInterface->childCount(); ++i) {
                QAccessibleInterface* child = tabInterface->child(i);
                if (child != nullptr && child->role() == QAccessible::Button
                    && child->text(QAccessible::Name) == name && !child->state().invisible)
                    return child;
            }
            return nullptr;
        };
        for (const char* name : { "Backward All", "Backward One", "Forward One", "Forward All" }) {
            QAccessibleInterface* button = findByName(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        EXPECT_EQ(sender.lines, steps) << "the screen reader";
    }

    TEST_F(BoardTabTest, ArrowsScrollAnObservedGameBackAndForthWithoutALine)
    {
        const auto game = openGame("12", "0");
        // Three moves are added, so the scroll position can run from 0, the start, to 3, the live
        // end.
        for (const char* move : { "e2e4", "e7e5", "g1f3" })
            game->addToMoveList(*protocol::datagramMove(move));
        show(game);
        ASSERT_FALSE(tab->arrowButton(1)->isHidden());
        const struct {
            int arrow;
            int shown;
        } steps[] = { { 2, 2 }, { 2, 1 }, { 1, 0 }, { 2, 0 }, { 3, 1 }, { 4, 3 }, { 3, 3 } };
        // From the live end at 3, two steps back give 2 and 1, and arrow 1 goes to 0. Arrow 2
        // stays at 0, arrow 3 goes to 1, arrow 4 jumps to 3, and arrow 3 stays there. Neither end
        // is passed.
        for (const auto& step : steps) {
            QTest::mousePress(tab->arrowButton(step.arrow), Qt::LeftButton);
            EXPECT_EQ(game->scrollMoveTop(), step.shown) << "arrow " << step.arrow;
        }
        // Scrolling an observed game changes the user's own view of it, so the server hears
        // nothing.
        EXPECT_TRUE(sender.lines.empty());

        game->setVariant(protocol::serverVariant("23"));
        // Changing the record does not touch the buttons by itself; the tab has to be told.
        tab->gameChanged();
        EXPECT_TRUE(tab->arrowButton(1)->isHidden()) << "crazyhouse cannot be scrolled back";
        show(openGame("7", "1", "1"));
        EXPECT_TRUE(tab->arrowButton(1)->isHidden()) << "nor the user's own game";
    }

    // A screen reader's presses come faster than a click animates, as a quick run of arrows
    // does: each press steps, and Forward All pressed just after the run shows the live end.
    TEST_F(BoardTabTest, EveryArrowPressOfAScreenReaderActs)
    {
        const auto game = openGame("12", "0");
        for (const char* move : { "e2e4", "e7e5", "g1f3", "b8c6" })
            game->addToMoveList(*protocol::datagramMove(move));
        show(game);
        // Presses through the accessibility action and reads the position at once, with no event
        // loop in between, so a press that acted late or was dropped would show.
        const auto press = [&](int arrow) {
            QAccessible::queryAccessibleInterface(tab->arrowButton(arrow))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            return game->scrollMoveTop();
        };
        // Goes to the live end, 4, so that the run has a known starting point.
        press(4);
        // The values in a braced list are worked out from left to right, so the three presses
        // happen in the order written and give 3, 2, 1.
        const std::vector<int> run { press(2), press(2), press(2) };
        EXPECT_EQ(run, (std::vector<int> { 3, 2, 1 }));
        EXPECT_EQ(press(4), 4);
    }

    // Each of the tab's ways out tells of a line that cannot go out, with the one alert over the
    // tab; lines failing together share it.
    TEST_F(BoardTabTest, LinesThatCannotGoOutSaySoOverTheTab)
    {
        sender.fails = true;
        show(openGame("9", "2"));
        // Counts the message boxes now visible, wherever they came from, so a second alert cannot
        // go unnoticed.
        const auto shownAlerts = [this] {
            std::vector<QMessageBox*> shown;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    shown.push_back(box);
            }
            return shown;
        };
        // Three different ways to the sender: the typing field, a button and a menu item.
        const struct {
            const char* name;
            std::function<void()> send;
        } paths[] = {
            { "the typed line",
                [this] {
                    tab->typingField()->setText("finger bob");
                    tab->inputDidEnd();
                } },
            { "a quick seek",
                [this] { QTest::mousePress(tab->quickSeekButton(0), Qt::LeftButton); } },
            { "an Actions menu item",
                [this] {
                    openActions();
                    choose("Flip");
                } },
        };
        for (const auto& path : paths) {
            path.send();
            const std::vector<QMessageBox*> alerts = shownAlerts();
            ASSERT_EQ(alerts.size(), 1u) << path.name;
            EXPECT_EQ(alerts[0]->windowTitle(), "Check Network Status.") << path.name;
            EXPECT_EQ(alerts[0]->parentWidget(), tab.get()) << path.name;
            // With the alert deleted, the next path has to raise its own instead of sharing this
            // one.
            delete alerts[0];
        }
        // This time no alert is deleted between the paths, so the later failures find one already
        // open and must not add another.
        for (const auto& path : paths)
            path.send();
        EXPECT_EQ(shownAlerts().size(), 1u)
            << "one alert stands for every line that did not go out";
    }

    TEST_F(BoardTabTest, EngineButtonOffersAnalysisOfChessTheUserDoesNotPlay)
    {
        show(openGame("5", "0"));
        EXPECT_FALSE(tab->engineButton()->isHidden());
        tab->clickedEngineButton();
        ASSERT_FALSE(analysis.isNull());
        EXPECT_EQ(analysis->appeared, 1);
        EXPECT_TRUE(tab->console()->isHidden());
        // The analysis takes the console's exact place, and the button now names the way back.
        EXPECT_EQ(analysis->geometry(), tab->console()->geometry());
        EXPECT_EQ(tab->engineButton()->text(), "Console");

        // Changing the game returns the tab to its console and stops the analysis.
        openGame("6", "0");
        tab->clickedNextGame();
        EXPECT_FALSE(tab->console()->isHidden());
        EXPECT_EQ(tab->analysisPanel(), nullptr);
        EXPECT_EQ(tab->engineButton()->text(), "Engine");

        // Game 8 is played but not put on the board, so a game played in the background is enough
        // to take the button away.
        openGame("8", "-1", "1");
        tab->gameChanged();
        EXPECT_TRUE(tab->engineButton()->isHidden()) << "not while the user plays";
    }

    TEST_F(BoardTabTest, TheAnalysisPanelHearsTheShownGameAndMovesTheUserDoesNotPlay)
    {
        const auto game = openGame("5", "0");
        show(game);
        tab->clickedEngineButton();
        ASSERT_FALSE(analysis.isNull());
        struct Row {
            const char* name;
            bool current;
            bool analysable;
            int moves;
        };
        // The move counts only when both flags are true; the other two rows turn off one flag
        // each.
        const std::vector<Row> rows {
            { "a move of the shown game", true, true, 1 },
            { "a board line of the user's own move", true, false, 0 },
            { "news of another game", false, true, 0 },
        };
        for (const Row& row : rows) {
            // The panel's counter keeps running through the rows, so the difference is compared,
            // not the total.
            const int before = analysis->movesTaken;
            tab->positionChanged(row.current, row.analysable);
            EXPECT_EQ(analysis->movesTaken - before, row.moves) << row.name;
        }
        // Showing the same game again counts as a whole game handed over, not as one more move.
        tab->showGame(game);
        EXPECT_EQ(analysis->gamesShown, 1) << "the game shown anew goes to the engine whole";
    }

    TEST_F(BoardTabTest, AChangedStoreReloadsOnlyItsOpenListScreen)
    {
        // With no screen open, news of either list must pass without a reload or a crash.
        tab->eventListChanged();
        tab->tournamentListChanged();
        EXPECT_TRUE(reloads.empty()) << "nothing open, nothing to reload";
        tab->overlays().addTopGamesView();
        tab->eventListChanged();
        tab->tournamentListChanged();
        // The whole map is compared before it is indexed by name further down, since the index
        // operator would add a zero entry.
        EXPECT_EQ(reloads, (std::map<std::string, int> { { "top games", 1 } }));
        tab->overlays().addTournamentJoinView();
        tab->tournamentListChanged();
        EXPECT_EQ(reloads["tournaments"], 1);
        tab->overlays().removeTopGamesView({});
        // The count stays at 1 from the earlier reload, so the closed panel was not asked again.
        tab->eventListChanged();
        EXPECT_EQ(reloads["top games"], 1) << "a closed panel reads nothing";
        EXPECT_FALSE(tab->gameListShown());
        tab->overlays().addGameListView("history");
        EXPECT_TRUE(tab->gameListShown()) << "list rows go to the open game list";
    }

    TEST_F(BoardTabTest, LeavingTheTabStopsThePlayScreenAndClosesTheGameList)
    {
        openOptions();
        choose("Play a Chess Engine");
        ASSERT_FALSE(playScreen.isNull());
        EXPECT_EQ(tab->overlays().lookingAt(), lookingAtPlayScreen);
        tab->overlays().addGameListView("history");
        // Leaving the tab treats the two screens differently: the play screen is told that it has
        // disappeared but is kept, while the game list is closed.
        tab->tabHidden(true);
        EXPECT_EQ(playScreen->disappeared, 1);
        EXPECT_EQ(tab->overlays().dazGameViewClass(), nullptr);
        EXPECT_NE(tab->overlays().quorixView(), nullptr) << "the play screen stays";
    }

    TEST_F(BoardTabTest, PlayingKeepsThePlayScreenAndBotsAway)
    {
        show(openGame("7", "1", "1"));
        // Puts the play screen up over a running game, a state that setUpBoard has to undo.
        tab->overlays().addQuorixView();
        tab->setUpBoard();
        EXPECT_EQ(tab->overlays().quorixView(), nullptr) << "the running game takes the tab back";
        openOptions();
        EXPECT_FALSE(menuTitles().contains("Play a Chess Engine"));
        choose("Play Bots");
        // "Play Bots" is still in the menu, but choosing it during a game must build no panel.
        EXPECT_EQ(made["bots"], 0);
    }

    TEST_F(BoardTabTest, PgnFileOpensTheExplorersBrowserUnlessThePlayScreenIsUp)
    {
        tab->loadPgnView();
        ASSERT_FALSE(explorer.isNull());
        EXPECT_TRUE(explorerPgn);
        EXPECT_EQ(tab->overlays().lookingAt(), lookingAtExplorer);
        tab->overlays().dismissOpeningsView();
        tab->overlays().addQuorixView();
        // With the explorer closed and the play screen up, the same call must leave the play
        // screen in place and open nothing.
        tab->loadPgnView();
        EXPECT_EQ(tab->overlays().openingsView(), nullptr);
    }

    TEST_F(BoardTabTest, HelpAndVideosShowForMembersOnceLoggedOn)
    {
        tab->tabShown(true);
        EXPECT_TRUE(tab->helpButton()->isHidden());
        sessionState.setFullyLoggedOn(true);
        // The session flags do not move the buttons themselves; showing the tab again is what
        // applies them.
        tab->tabShown(true);
        EXPECT_FALSE(tab->helpButton()->isHidden());
        EXPECT_FALSE(tab->videosButton()->isHidden());
        sessionState.setGuest(true);
        tab->tabShown(true);
        // A guest who is fully logged on still does not get the videos, so both conditions count.
        EXPECT_TRUE(tab->videosButton()->isHidden());
    }

    TEST_F(BoardTabTest, EveryControlIsNamedAndReachedWithTab)
    {
        sessionState.setFullyLoggedOn(true);
        // Two open games are needed for Previous and Next to appear in the Tab order.
        openGame("1", "0");
        show(openGame("2", "0"));
        tab->tabShown(true);
        tab->show();
        QApplication::setActiveWindow(tab.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        // Comparing with an empty list makes a failure print the names of the offending controls.
        EXPECT_EQ(corvane::testing::controlsWithWrongNames(tab.get()), QStringList());
        EXPECT_FALSE(corvane::testing::accessibleName(tab->console()).isEmpty());
        EXPECT_FALSE(corvane::testing::accessibleName(tab->boardView()).isEmpty());

        // The game buttons stand in a row, Engine on the left; the chat-policy notice stands over
        // the console: its button comes first.
        tab->boardView()->setFocus();
        QStringList reached;
        // Stops at the board button, where the order has been walked through. The limit of 21 is
        // one more than the 20 expected names, so a missed stop gives a list that is too long
        // instead of a loop without end.
        for (int i = 0; i < 21; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == tab->boardButton())
                break;
            reached << corvane::testing::accessibleName(focused);
            // The key goes to whatever holds the focus at that moment, so a control that swallows
            // Tab would appear twice in the list and fail the comparison.
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(reached,
            QStringList({ "Board", "Engine", "Previous", "Next", "Agree", "Game console",
                "Backward All", "Backward One", "Forward One", "Forward All", "Type a command",
                "1 min", "3 min", "5 min", "15 min", "25 min", "Clear Chat", "Help", "Videos",
                "Options" }));
    }

} // namespace
} // namespace corvane::board::ui
