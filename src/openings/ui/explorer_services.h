// What the explorer screen is made with: the program's one settings object and its storage, the
// explorer's databases and game state, the process-wide cache of read PGN files, the folders,
// the shared piece images, the sound player and, when analysis can be had, the factory of the
// analysis panel. The shell keeps one ExplorerServices for the life of the program: its PGN
// files (the file last browsed and the game on the board) then outlive every explorer screen,
// as the game state does.
#pragma once

#include "chessboard/ui/board_image_cache.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/pgn_file.h"
#include "openings/pgn_file_cache.h"
#include "platform/folders.h"
#include "platform/sound_player.h"
#include "rules/move.h"
#include "settings/settings_storage.h"
#include "settings/shared_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace corvane::openings::ui {

// Makes the analysis panel that stands in the book list's place. It reads the position on view
// (`positionFen`), the whole of what the engine needs (a loaded PGN game may have set up a start
// of its own, which the moves alone do not tell), and plays a move of its analysis on the board
// (`moveNow`).
using AnalysisPanelFactory
    = std::function<QWidget*(QWidget* parent, std::function<std::string()> positionFen,
        std::function<void(const rules::Move& move)> moveNow)>;

struct ExplorerPgnFiles {
    // The file last opened in the PGN browser.
    PgnFile browsed;
    // The game on the board, alone: its text and its players.
    PgnFile loaded;
};

struct ExplorerServices {
    settings::SharedSettings& settings;
    settings::SettingsStorage& storage;
    OpeningDatabases& databases;
    ExplorerGameState& game;
    PgnFileCache& pgnCache;
    platform::Folders folders;
    chessboard::ui::BoardImageCache& images;
    // Null: no sound.
    platform::SoundPlayer* sounds = nullptr;
    // Empty: the explorer shows no Analyze button.
    AnalysisPanelFactory analysisPanel;
    // Tells an open analysis panel (one `analysisPanel` made) how the line on view changed:
    // mode 0 stop, 1 one more move (`move`), 2 the line anew. Empty: the panel hears nothing.
    std::function<void(QWidget* panel, int mode, const std::optional<rules::Move>& move)>
        analysisLineChanged {};
    std::shared_ptr<ExplorerPgnFiles> pgnFiles = std::make_shared<ExplorerPgnFiles>();
};

} // namespace corvane::openings::ui
