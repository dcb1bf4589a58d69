/*
 * Sets up the offline game, its books and its engine once, then gives every play screen made later
 * the same game and engine, so state carries over from one screen to the next.
 */
#include "offline/ui/offline_play.h"

#include "offline/offline_books.h"
#include "offline/ui/play_screen.h"

namespace corvane::offline::ui {

// services_ must stay declared before engine_, which reads the books from that member once the
// parameter has been moved from.
OfflinePlay::OfflinePlay(OfflinePlayServices services)
    : services_(std::move(services))
    , engine_(std::make_shared<EngineEntry>(services_.engineBooks))
{
    auto books = std::make_shared<OfflineBooks>();
    books->buildBooks(services_.folders.resources / "quorix");
    game_.setBooks(std::move(books));
    game_.enginePlay = services_.settings.enginePlay();
    game_.setPlayers(game_.playerWhite, game_.enginePlay);
}

PlayScreen* OfflinePlay::makePlayScreen(QWidget* parent, std::function<void()> close)
{
    PlayScreenParts parts { game_, services_.settings, services_.defaults, engine_,
        services_.images, services_.sounds, services_.dispatcher, services_.folders.documents,
        services_.folders.resources / "rules", systemRandom() };
    return new PlayScreen(std::move(parts), std::move(close), parent);
}

} // namespace corvane::offline::ui
