#include "board/ui/board_tab_overlays.h"

#include "board/ui/support/board_tab_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::board::ui {
namespace {

    using Lines = std::vector<std::string>;

    class BoardTabOverlaysTest : public ::testing::Test, public testing::BoardTabFixture {
    protected:
        void TearDown() override
        {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget))
                    delete widget;
            }
        }

        BoardTabOverlays& overlays() { return tab->overlays(); }
    };

    TEST_F(BoardTabOverlaysTest, ScreensTakeTheirRectanglesOverTheBoard)
    {
        overlays().addTopGamesView();
        overlays().addPlaceSeekView();
        overlays().addMessageView(protocol::GameMessageKind::Kibitz);
        // The desktop's 1440 x 860 tab.
        EXPECT_EQ(overlays().topGamesView()->geometry(), QRect(90, 86, 1260, 573));
        EXPECT_EQ(overlays().placeASeekView()->geometry(), QRect(45, 25, 1260, 759));
        EXPECT_EQ(overlays().messageView()->geometry(), QRect(565, 200, 320, 100));
        tab->show();
        tab->resize(1000, 1200);
        EXPECT_EQ(overlays().topGamesView()->geometry(), QRect(62, 240, 875, 600));
        EXPECT_TRUE(overlays().messageView()->isVisibleTo(tab.get()));
    }

    TEST_F(BoardTabOverlaysTest, FindAGameLeavesTheStoredRatedPreferenceAlone)
    {
        settings.setWhoAmI("guestroom");
        overlays().addPlaceSeekView();
        EXPECT_TRUE(settings.seekForm().rated()) << "a member named guestroom";
        settings.setGuest(true);
        overlays().addPlaceSeekView();
        EXPECT_TRUE(settings.seekForm().rated()) << "a guest's log-on keeps a member's preference";
        EXPECT_EQ(made["find a game"], 2);
        ASSERT_TRUE(closeFindGame);
        closeFindGame();
        EXPECT_EQ(overlays().placeASeekView(), nullptr);
    }

    TEST_F(BoardTabOverlaysTest, BotsListFollowsTheGuestFlag)
    {
        settings.setWhoAmI("guest1234");
        overlays().addPlayBotsView();
        EXPECT_EQ(made["bots"], 1) << "the handle's spelling does not make a guest";
        settings.setGuest(true);
        overlays().addPlayBotsView();
        EXPECT_EQ(made["guest bots"], 1);
    }

    TEST_F(BoardTabOverlaysTest, SecondTournamentsRequestKeepsTheFirstPanel)
    {
        overlays().addTournamentJoinView();
        QWidget* first = overlays().tournamentJoinView();
        overlays().addTournamentJoinView();
        EXPECT_EQ(overlays().tournamentJoinView(), first);
        EXPECT_EQ(made["tournaments"], 1);
    }

    TEST_F(BoardTabOverlaysTest, GameListsOpenWithTheirRequest)
    {
        overlays().addGameListView("history");
        ASSERT_NE(overlays().dazGameViewClass(), nullptr);
        EXPECT_EQ(gameList.gameListings(), (Lines { "trying history abc" }));
        EXPECT_EQ(sender.lines, (Lines { "multi history abc" }));

        // The top games panel hands on a library request as it closes.
        overlays().addTopGamesView();
        ASSERT_TRUE(closeTopGames);
        closeTopGames("liblist bob");
        EXPECT_EQ(overlays().topGamesView(), nullptr);
        EXPECT_EQ(gameList.gameListings(), (Lines { "trying liblist bob" }));
        EXPECT_EQ(sender.lines.back(), "multi liblist bob");

        overlays().removeDAZGameListView();
        EXPECT_EQ(overlays().dazGameViewClass(), nullptr);
        EXPECT_TRUE(gameList.gameListings().empty());
    }

    TEST_F(BoardTabOverlaysTest, GameListWithoutConnectionKeepsItsFirstRow)
    {
        sender.fails = true;
        overlays().addGameListView("liblist");
        ASSERT_NE(overlays().dazGameViewClass(), nullptr);
        EXPECT_EQ(gameList.gameListings(), (Lines { "trying liblist abc" }));
    }

    TEST_F(BoardTabOverlaysTest, MenusCloseTheListsButNotTheExplorer)
    {
        overlays().addOpeningsView(false);
        overlays().addTopGamesView();
        overlays().addPlayBotsView();
        overlays().addGameListView("history");
        overlays().closeForMenu();
        EXPECT_EQ(overlays().topGamesView(), nullptr);
        EXPECT_EQ(overlays().playBotsView(), nullptr);
        EXPECT_EQ(overlays().dazGameViewClass(), nullptr);
        ASSERT_NE(overlays().openingsView(), nullptr);
        EXPECT_EQ(explorer->appeared, 1);
        EXPECT_EQ(explorer->geometry(), QRect(0, 30, 1440, 830));
        overlays().dismissOpeningsView();
        EXPECT_EQ(explorer->disappeared, 1);
        EXPECT_EQ(settings.boardLookingAt(), 0);
    }

    TEST_F(BoardTabOverlaysTest, ClosingAScreenGivesTheKeyboardBack)
    {
        tab->show();
        QApplication::setActiveWindow(tab.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
        tab->boardView()->setFocus();
        overlays().addMessageView(protocol::GameMessageKind::Whisper);
        ASSERT_NE(overlays().messageView(), nullptr);
        EXPECT_TRUE(overlays().messageView()->isAncestorOf(QApplication::focusWidget()));

        // A second screen opened over the first still hands the keyboard back to the board.
        overlays().addGameListView("history");
        overlays().dismissSendBox();
        overlays().removeDAZGameListView();
        EXPECT_EQ(QApplication::focusWidget(), tab->boardView());

        // A control the screen covers cannot take the keyboard from it.
        overlays().addTopGamesView();
        tab->typingField()->setFocus();
        EXPECT_TRUE(overlays().topGamesView()->isAncestorOf(QApplication::focusWidget())
            || overlays().topGamesView() == QApplication::focusWidget());
        overlays().removeTopGamesView({});
    }

} // namespace
} // namespace corvane::board::ui
