// Offline play for the whole run: the one offline game (so a game survives closing and reopening
// the play screen), the opening books it reads and the engine that answers it, and the factory
// that makes the play screen the Board tab shows. The shell makes one when it builds the window
// and hands makePlayScreen to the Board tab's panels.
#pragma once

#include "offline/engine_entry.h"
#include "offline/offline_game.h"

#include "chessboard/ui/board_image_cache.h"
#include "platform/dispatch.h"
#include "platform/folders.h"
#include "platform/sound_player.h"
#include "platform/user_defaults.h"
#include "quorix/engine_book.h"
#include "settings/shared_settings.h"

#include <functional>
#include <memory>

class QWidget;

namespace corvane::offline::ui {

class PlayScreen;

// All of it outlives the OfflinePlay.
struct OfflinePlayServices {
    settings::SharedSettings& settings;
    platform::UserDefaults& defaults;
    // Finished games go to the documents folder; books and pages come from the resources.
    platform::Folders folders;
    // The engine's books, built once for the run (null: the engine plays without them).
    std::shared_ptr<const quorix::EngineBooks> engineBooks;
    chessboard::ui::BoardImageCache& images;
    // Null plays no sound.
    platform::SoundPlayer* sounds = nullptr;
    platform::Dispatcher& dispatcher;
};

class OfflinePlay {
public:
    // Reads the game's own opening books from the resources' "quorix" folder.
    explicit OfflinePlay(OfflinePlayServices services);

    // The play screen over `parent`; `close` takes it off (its "DAZ Board" button).
    PlayScreen* makePlayScreen(QWidget* parent, std::function<void()> close);

    OfflineGame& game() { return game_; }

private:
    OfflinePlayServices services_;
    OfflineGame game_;
    std::shared_ptr<EngineEntry> engine_;
};

} // namespace corvane::offline::ui
