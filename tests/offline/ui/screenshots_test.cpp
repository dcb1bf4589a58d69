// Pictures of the play screen, its new-game dialog and its rules page for a person to look at:
// written to the folder named by CORVANE_SCREENSHOTS, and skipped without it.
#include "offline/ui/new_game_dialog.h"
#include "offline/ui/offline_board_view.h"
#include "offline/ui/support/play_screen_setup.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::offline::ui {
namespace {

    void save(QWidget& widget, const QString& name)
    {
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOTS");
        ASSERT_TRUE(widget.grab().save(QDir(folder).filePath(name)));
    }

    TEST(Screenshots, PlayScreenDialogAndRules)
    {
        if (qEnvironmentVariableIsEmpty("CORVANE_SCREENSHOTS"))
            GTEST_SKIP() << "CORVANE_SCREENSHOTS names no folder";
        testing::PlayScreenSetup setup;
        setup.settings.setShowThinking(true);
        auto screen = setup.makeScreen();
        for (const char* ply : { "e2e4", "e7e5", "g1f3", "b8c6", "f1c4" })
            ASSERT_TRUE(
                setup.game.legalMove(ply) && setup.game.appendPly(*setup.game.legalMove(ply)));
        setup.settings.setShowLegalMoves(true);
        screen->boardView()->setFocus();
        // The cursor walks from e2 to g8 and picks the knight up.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(screen->boardView(), Qt::Key_Up);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(screen->boardView(), Qt::Key_Right);
        QTest::keyClick(screen->boardView(), Qt::Key_Space);
        save(*screen, "play-screen.png");
        QTest::keyClick(screen->boardView(), Qt::Key_Escape);
        screen->playLoop().startComputerMove();
        ASSERT_TRUE(testing::waitFor([&] { return !screen->playLoop().computerBusy(); }));
        setup.game.timedGame = true;
        setup.game.whiteClock = "2:41";
        setup.game.blackClock = "2:57";
        screen->resignNow();
        save(*screen, "thinking-and-result.png");
        screen->addNewGame();
        save(*screen, "new-game-dialog.png");
        screen->rulesButtonPressed();
        save(*screen, "rules-page.png");
        screen->rulesButtonPressed();

        // A colour scheme whose hand cells are tiles.
        setup.settings.setBoardColorType(6);
        setup.game.variant = Variant::Crazyhouse;
        setup.game.setPlayers(false, true);
        setup.game.startNewGame([](std::uint32_t) { return 0u; });
        // The human plays Black: the board is drawn turned.
        for (const char* ply : { "e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a2", "a1a2" })
            ASSERT_TRUE(
                setup.game.legalMove(ply) && setup.game.appendPly(*setup.game.legalMove(ply)));
        screen->boardView()->redraw();
        screen->boardView()->setFocus();
        save(*screen, "crazyhouse-black.png");
        screen->resize(700, 1000);
        save(*screen, "tall.png");
    }

} // namespace
} // namespace corvane::offline::ui
