// The Board tab's panels made from their subsystems: the offline play screen, the openings
// explorer and the engine analysis panel. It owns what those panels share for the whole run: the
// one offline game (so a game survives closing its screen) and the one analysis engine.
#pragma once

#include "board/ui/board_image_cache.h"
#include "board/ui/board_tab_panel.h"
#include "openings/ui/analysis_panel.h"
#include "platform/dispatch.h"
#include "platform/folders.h"
#include "platform/sound_player.h"
#include "platform/user_defaults.h"
#include "quorix/engine_book.h"
#include "session/open_games_registry.h"
#include "settings/shared_settings.h"

#include <memory>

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
    platform::UserDefaults& defaults;
    platform::Folders folders;
    std::shared_ptr<const quorix::EngineBooks> engineBooks;
    board::ui::BoardImageCache& images;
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

private:
    std::unique_ptr<xboard::StandInLauncher> analysisEngine_;
    openings::ui::AnalysisServices analysisServices_;
    std::unique_ptr<offline::ui::OfflinePlay> offlinePlay_;
};

} // namespace corvane::shell::ui
