// The Board tab's panels made from their subsystems: the offline play screen, the openings
// explorer and the engine analysis panels. It owns what those panels share for the whole run: the
// one offline game (so a game survives closing its screen), the explorer's databases, line and
// read PGN files, and the one analysis engine.
#pragma once

#include "board/ui/board_tab_panel.h"
#include "chessboard/ui/board_image_cache.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/pgn_file_cache.h"
#include "openings/ui/analysis_panel.h"
#include "openings/ui/explorer_services.h"
#include "platform/dispatch.h"
#include "platform/folders.h"
#include "platform/sound_player.h"
#include "platform/user_defaults.h"
#include "quorix/engine_book.h"
#include "session/open_games_registry.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace corvane::offline::ui {
class OfflinePlay;
}
namespace corvane::xboard {
class StandInLauncher;
}

namespace corvane::shell::ui {

// Everything here outlives the factories and every panel they make.
struct BoardTabPanelServices {
    settings::SharedSettings& settings;
    settings::SettingsStorage& storage;
    platform::UserDefaults& defaults;
    platform::Folders folders;
    std::shared_ptr<const quorix::EngineBooks> engineBooks;
    chessboard::ui::BoardImageCache& images;
    platform::SoundPlayer* sounds = nullptr;
    platform::Dispatcher& dispatcher;
    const session::OpenGamesRegistry& openGames;
};

class BoardTabPanelFactories {
public:
    explicit BoardTabPanelFactories(const BoardTabPanelServices& services);
    ~BoardTabPanelFactories();
    BoardTabPanelFactories(const BoardTabPanelFactories&) = delete;
    BoardTabPanelFactories& operator=(const BoardTabPanelFactories&) = delete;

    // What the Board tab is handed; the factories refer to this object.
    board::ui::BoardTabPanels panels();

    // The next explorer opened on its PGN browser lists the games of `file` (a file just
    // imported into the documents folder).
    void setPendingPgnFile(std::filesystem::path file) { pendingPgnFile_ = std::move(file); }

private:
    std::unique_ptr<board::ui::BoardTabPanel> makeExplorer(
        QWidget* parent, board::ui::BoardTabPanels::Close close, bool pgnBrowser);
    // Made when first needed: opening the databases makes the user's own one in the documents
    // folder, and the explorer's line reads its book rows from them.
    openings::ui::ExplorerServices& explorerServices();
    QWidget* makeExplorerAnalysis(QWidget* parent, std::function<std::string()> positionFen,
        std::function<void(const rules::Move&)> moveNow);

    BoardTabPanelServices services_;
    std::unique_ptr<xboard::StandInLauncher> engineLauncher_;
    openings::AnalysisEngine analysisEngine_;
    openings::ui::AnalysisServices analysisServices_;
    std::unique_ptr<offline::ui::OfflinePlay> offlinePlay_;
    openings::OpeningDatabases databases_;
    std::unique_ptr<openings::ExplorerGameState> explorerGame_;
    openings::PgnFileCache pgnCache_;
    std::optional<openings::ui::ExplorerServices> explorerServices_;
    std::filesystem::path pendingPgnFile_;
};

} // namespace corvane::shell::ui
