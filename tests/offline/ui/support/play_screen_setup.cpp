/*
 * Builds a play screen for tests with a fixed seed, fixed settings and number sources that give
 * the same answer on every run.
 */
#include "offline/ui/support/play_screen_setup.h"

#include "offline/game_text.h"

#include <QTest>

namespace corvane::offline::testing {

PlayScreenSetup::PlayScreenSetup()
    : engine(std::make_shared<EngineEntry>(nullptr, [](std::uint32_t) { return 0u; }))
{
    engine->setSeed(7);
    settings.setBoardBackground(1);
    settings.setBoardColorType(1);
    settings.setDragMove(false);
}

std::unique_ptr<ui::PlayScreen> PlayScreenSetup::makeScreen()
{
    // The last part answers a bound with its half, so 10 gives 5 and 1 gives 0.
    ui::PlayScreenParts parts { game, settings, defaults, engine, images, nullptr, dispatcher,
        documents(), std::filesystem::path(CORVANE_RESOURCES) / "rules",
        [](std::uint32_t bound) { return bound / 2; } };
    // The callback holds a pointer to this setup, so the setup must outlive the returned screen.
    auto screen = std::make_unique<ui::PlayScreen>(std::move(parts), [this] { ++closed; });
    screen->resize(1024, 700);
    screen->show();
    screen->panelAppeared();
    return screen;
}

std::filesystem::path PlayScreenSetup::documents() const
{
    return folder.path().toStdString();
}

std::filesystem::path PlayScreenSetup::savedGames() const
{
    return documents() / kSavedGamesFile;
}

bool waitFor(const std::function<bool()>& done, int seconds)
{
    // Qt counts in milliseconds, so the default of 60 seconds becomes 60000.
    return QTest::qWaitFor(done, seconds * 1000);
}

} // namespace corvane::offline::testing
