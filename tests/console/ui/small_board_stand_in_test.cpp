/*
 * Exercises the small board widget without opening a window: one test reads its heading before and
 * after a game is attached, the other renders it into an image and samples one pixel. The settings
 * and the game are handed in through setters, so each test supplies just what its check depends
 * on.
 */
#include "console/ui/small_board_stand_in.h"

#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvane::console::ui {
namespace {

    TEST(SmallBoardStandIn, HeadingNamesTheGameOrItsAbsence)
    {
        SmallBoardStandIn board;
        EXPECT_EQ(board.heading(), "No game");
        auto game = std::make_shared<session::GameState>();
        game->setGameNumber("12");
        game->setWhiteName("bob");
        game->setWhiteELO("1500");
        // Black gets no rating, so that name must stand without brackets.
        game->setBlackName("alice");
        board.setMygame(game);
        EXPECT_EQ(board.heading(), "12: bob (1500) - alice");
    }

    TEST(SmallBoardStandIn, DrawsTheSquaresInTheSettingsColours)
    {
        settings::SharedSettings settings;
        SmallBoardStandIn board;
        board.setMySettings(&settings);
        auto game = std::make_shared<session::GameState>();
        game->setGameNumber("12");
        board.setMygame(game);
        board.resize(160, 190);
        QImage image(board.size(), QImage::Format_ARGB32);
        board.render(&image);
        const auto light = settings.currentLightSquareColor();
        // a8 is a light square; its corner holds no figure.
        EXPECT_EQ(image.pixelColor(1, 31), QColor(light.red, light.green, light.blue));
        EXPECT_FALSE(board.shown());
        // Rendering above left the board not shown; the appearance value is what switches it.
        board.setAppearance(1);
        EXPECT_TRUE(board.shown());
    }

} // namespace
} // namespace corvane::console::ui
