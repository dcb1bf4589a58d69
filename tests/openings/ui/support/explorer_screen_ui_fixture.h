// What the explorer's widget tests share: the services of an explorer screen over test
// databases, a documents folder of its own, the source tree's resources, and a sound player that
// records what it was asked to play.
#pragma once

#include "openings/explorer_board_geometry.h"
#include "openings/support/explorer_screen_fixture.h"
#include "openings/ui/explorer_services.h"
#include "platform/user_defaults.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::openings::testing {

class RecordingSounds : public platform::SoundPlayer {
public:
    void play(std::string_view soundName) override { played.emplace_back(soundName); }
    std::vector<std::string> played;
};

class ExplorerUiTest : public ::testing::Test {
protected:
    ExplorerUiTest();

    ui::ExplorerServices services(ui::AnalysisPanelFactory analysis = {});

    // The centre of a board square (by name) on a board view laid out as `geometry` says.
    static QPoint centre(
        const ExplorerBoardGeometry& geometry, const char* name, bool flipped = false);

    ExplorerDatabases fixture;
    ExplorerGameState game { fixture.databases() };
    settings::SharedSettings settings;
    platform::MemoryUserDefaults defaults;
    settings::SettingsStorage storage { defaults, settings };
    PgnFileCache cache;
    TemporaryFolder documents;
    chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
    RecordingSounds sounds;
    std::shared_ptr<ui::ExplorerPgnFiles> pgnFiles = std::make_shared<ui::ExplorerPgnFiles>();
};

} // namespace corvane::openings::testing
