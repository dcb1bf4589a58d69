// A play screen on the desktop layout, built over its own settings, stored values, documents
// folder and a seeded engine, as the shell builds it.
#pragma once

#include "offline/engine_entry.h"
#include "offline/offline_game.h"
#include "offline/ui/play_screen.h"

#include "chessboard/ui/board_image_cache.h"
#include "platform/qt/qt_dispatcher.h"
#include "platform/user_defaults.h"
#include "settings/shared_settings.h"

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <memory>

namespace corvane::offline::testing {

struct PlayScreenSetup {
    PlayScreenSetup();

    // The screen at 1024 x 700, shown; `closed` counts the "DAZ Board" requests.
    std::unique_ptr<ui::PlayScreen> makeScreen();
    std::filesystem::path documents() const;
    std::filesystem::path savedGames() const;

    settings::SharedSettings settings;
    platform::MemoryUserDefaults defaults;
    QTemporaryDir folder;
    chessboard::ui::BoardImageCache images { CORVANE_RESOURCES };
    platform::qt::QtDispatcher dispatcher;
    OfflineGame game;
    std::shared_ptr<EngineEntry> engine;
    int closed = 0;
};

// Runs the event loop until `done` holds or `seconds` pass; true when it held.
bool waitFor(const std::function<bool()>& done, int seconds = 60);

} // namespace corvane::offline::testing
