/*
 * Gives each widget test the same starting settings, gathers the fixture's members into what a
 * screen needs, and finds the pixel at the middle of a named square.
 */
#include "openings/ui/support/explorer_screen_ui_fixture.h"

#include "chessboard/board_orientation.h"
#include "openings/explorer_board_geometry.h"

#include <QPoint>

namespace corvane::openings::testing {

ExplorerUiTest::ExplorerUiTest()
{
    settings.setBoardBackground(1);
    settings.setBoardColorType(1);
    settings.setDragMove(false);
    settings.setGameSounds(true);
}

ui::ExplorerServices ExplorerUiTest::services(ui::AnalysisPanelFactory analysis)
{
    ui::ExplorerServices made { settings, storage, fixture.databases(), game, cache,
        { documents.path(), CORVANE_RESOURCES }, images, &sounds, std::move(analysis) };
    made.pgnFiles = pgnFiles;
    return made;
}

QPoint ExplorerUiTest::centre(const ExplorerBoardGeometry& g, const char* name, bool flipped)
{
    const platform::ViewRect r = g.squareRect(chessboard::displaySquare(square(name), flipped));
    // The cast drops the fraction: a square at x 10, 45 wide, has its middle at 32.5 and gives 32.
    return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

} // namespace corvane::openings::testing
