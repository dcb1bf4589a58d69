/*
 * Checks how the hand cells of a crazyhouse board are painted: with tile images or with plain
 * fills, depending on the colour scheme, and with the selection's fill once a piece is picked up.
 * One OfflineBoardScenery is made over the game and the settings, and each picture it gives is
 * turned into a scene by sceneOf. The settings change between pictures, so the scenery has to read
 * them afresh each time.
 */
#include "offline/offline_board_scene.h"

#include "chessboard/board_colors.h"
#include "chessboard/board_picture.h"
#include "offline/offline_board_scenery.h"
#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::offline {
namespace {

    TEST(OfflineBoardScene, HandCellsAreTiledUnderTheThreeHighestSchemes)
    {
        // White takes a pawn, which goes to White's hand.
        OfflineGame game = testing::gameFrom(
            "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR", Variant::Crazyhouse);
        ASSERT_EQ(testing::playReal(game, { "e4d5" }), 1);
        // An empty name means the cell has no tile and is painted as a fill.
        const struct {
            const char* name;
            int scheme;
            const char* light;
            const char* dark;
        } cases[] = {
            { "custom colours are fills", 0, "", "" },
            { "the first scheme is fills", 1, "", "" },
            { "fifth", 5, "tiles/olight.gif", "tiles/odark.gif" },
            { "sixth", 6, "tiles/wdlight.png", "tiles/wddark2.png" },
            { "seventh", 7, "tiles/mlight.gif", "tiles/mdark.gif" },
        };
        settings::SharedSettings settings;
        const OfflineBoardScenery scenery(game, settings);
        chessboard::SceneRequest request;
        request.width = request.hostWidth = 1024;
        request.height = request.hostHeight = 700;
        for (const auto& c : cases) {
            settings.setBoardColorType(c.scheme);
            const chessboard::BoardScene scene
                = chessboard::sceneOf(scenery.picture(request), request);
            ASSERT_EQ(scene.holdings.size(), 10u) << c.name;
            // Tiles alternate along the ten cells, starting with the dark one at cell 0.
            for (std::size_t cell = 0; cell < scene.holdings.size(); ++cell)
                EXPECT_EQ(scene.holdings[cell].tile, cell % 2 == 1 ? c.light : c.dark)
                    << c.name << ", cell " << cell;
        }

        // The picked-up pawn's cell shows the selection's fill, not its tile.
        const auto heldCell = [](const chessboard::BoardScene& scene) {
            return std::find_if(scene.holdings.begin(), scene.holdings.end(),
                [](const chessboard::SceneHolding& h) { return h.count == 1; });
        };
        // The loop leaves the seventh scheme set, so this cell has a tile until the pawn is picked
        // up.
        const chessboard::BoardScene before
            = chessboard::sceneOf(scenery.picture(request), request);
        ASSERT_NE(heldCell(before), before.holdings.end());
        // The cell's own number serves as the selection, the same way a board square would.
        request.from = heldCell(before)->holdingsSquare;
        const chessboard::BoardScene picked
            = chessboard::sceneOf(scenery.picture(request), request);
        EXPECT_EQ(heldCell(picked)->tile, "");
        EXPECT_EQ(heldCell(picked)->fill, chessboard::kSelectedSquare);
    }

} // namespace
} // namespace corvane::offline
