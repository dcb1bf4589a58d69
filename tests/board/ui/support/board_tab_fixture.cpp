#include "board/ui/support/board_tab_fixture.h"
#include "protocol/server_variants.h"
#include "protocol/style12_line.h"

#include <QAction>
#include <QPushButton>

#include <random>

namespace corvane::board::testing {

namespace {

    // A screen of another subsystem: an empty widget that remembers it was made.
    QWidget* plainScreen(QWidget* parent, std::map<std::string, int>& made, const std::string& name)
    {
        ++made[name];
        auto* screen = new QWidget(parent);
        screen->setObjectName(QString::fromStdString(name));
        return screen;
    }

    // The tab's calls reach the fake screen's counters.
    class CountingPanel : public ui::BoardTabPanel {
    public:
        explicit CountingPanel(FakePanel* screen)
            : screen_(screen)
        {
        }
        QWidget* widget() const override { return screen_; }
        void panelAppeared() override
        {
            if (screen_)
                ++screen_->appeared;
        }
        void panelDisappeared() override
        {
            if (screen_)
                ++screen_->disappeared;
        }
        void layoutPanel() override
        {
            if (screen_)
                ++screen_->laidOut;
        }
        void gameShown() override
        {
            if (screen_)
                ++screen_->gamesShown;
        }
        void gameMoved() override
        {
            if (screen_)
                ++screen_->movesTaken;
        }

    private:
        // The widget belongs to its Qt parent and can die before this panel; the pointer then
        // turns null and the counting calls do nothing.
        QPointer<FakePanel> screen_;
    };

    // The text a menu draws for its action: "&&" shows as "&", a lone "&" marks the mnemonic.
    QString shownText(const QAction* action)
    {
        const QString text = action->text();
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Skipping the marker and copying what follows covers both cases: "Save && &Quit"
            // gives "Save & Quit". A lone "&" at the very end has nothing to mark and is kept.
            if (text[i] == '&' && i + 1 < text.size())
                ++i;
            shown += text[i];
        }
        return shown;
    }

} // namespace

FakeConsole::FakeConsole(QWidget* tab)
    : console_(new QWidget(tab))
    , notice_(new QWidget(tab))
{
    console_->setFocusPolicy(Qt::StrongFocus);
    // The notice's own button, as the chat-policy bar has one.
    new QPushButton(QStringLiteral("Agree"), notice_);
}

// The random suffix keeps fixtures in parallel test runs out of each other's directory, which the
// destructor deletes whole.
BoardTabFixture::BoardTabFixture()
    : documents(std::filesystem::temp_directory_path()
        / ("corvane-board-tab-" + std::to_string(std::random_device {}())))
{
    std::filesystem::create_directories(documents);
    sessionState.setWhoAmI("abc");
    settings.setBoardBackground(1);
    ui::LobbyScreens lobby;
    lobby.makeFindGame = [this](QWidget* parent, ui::LobbyScreens::Close close) {
        closeFindGame = std::move(close);
        return plainScreen(parent, made, "find a game");
    };
    lobby.makeTournaments = [this](QWidget* parent, ui::LobbyScreens::Close) {
        // The widget and its reload function count under the same name in two maps, so builds and
        // rereads can be told apart.
        return ui::LobbyScreens::ListScreen { plainScreen(parent, made, "tournaments"),
            [this] { ++reloads["tournaments"]; } };
    };
    lobby.makeTopGames = [this](QWidget* parent, bool, ui::LobbyScreens::CloseWithRequest close) {
        closeTopGames = std::move(close);
        return ui::LobbyScreens::ListScreen { plainScreen(parent, made, "top games"),
            [this] { ++reloads["top games"]; } };
    };
    lobby.makePlayBots = [this](QWidget* parent, bool guest, ui::LobbyScreens::Close) {
        return plainScreen(parent, made, guest ? "guest bots" : "bots");
    };
    ui::BoardTabPanels panels;
    panels.makeExplorer = [this](QWidget* parent, ui::BoardTabPanels::Close, bool pgn) {
        explorerPgn = pgn;
        // The parent owns the panel. A second build repoints the field at the newer one, and it
        // turns null once that widget is deleted.
        explorer = new FakePanel(parent);
        return std::make_unique<CountingPanel>(explorer.data());
    };
    panels.makePlayScreen = [this](QWidget* parent, ui::BoardTabPanels::Close) {
        playScreen = new FakePanel(parent);
        return std::make_unique<CountingPanel>(playScreen.data());
    };
    panels.makeAnalysis = [this](QWidget* parent, std::shared_ptr<session::GameState>) {
        analysis = new FakePanel(parent);
        return std::make_unique<CountingPanel>(analysis.data());
    };
    tab = std::make_unique<ui::BoardTab>(
        ui::BoardTabServices { settings, sessionState, chatLog, gameChatLog, sender, nullptr,
            images, registry, gameList, documents },
        ui::BoardTabHooks { .popupShowing = [this] { return popupShowing; },
            .connected = [this] { return connected; },
            .showsGame
            = [this](
                  const std::shared_ptr<session::GameState>& game) { registry.setShownGame(game); },
            .lobby = std::move(lobby),
            .panels = std::move(panels),
            .makeConsole =
                [this](QWidget* parent) {
                    auto made = std::make_unique<FakeConsole>(parent);
                    // Taken before ownership leaves with the return; it stays valid only while the
                    // receiver keeps the console.
                    fakeConsole = made.get();
                    return made;
                } });
    // The listener calls through this pointer unchecked, so it is set before the registry can
    // reach the listener.
    registryListener.tab = tab.get();
    registry.setListener(&registryListener);
    tab->resize(1440, 860);
}

BoardTabFixture::~BoardTabFixture()
{
    // Order matters: registry and listener outlive the tab here, so a call after the reset would
    // go through a dangling pointer.
    registry.setListener(nullptr);
    tab.reset();
    std::filesystem::remove_all(documents);
}

std::shared_ptr<session::GameState> BoardTabFixture::openGame(
    const std::string& number, const std::string& relation, const std::string& clock)
{
    auto game = registry.newGame(number);
    game->setGameNumber(number);
    // An unknown code has no fallback here, so pass one the protocol knows.
    game->setRelation(protocol::relationOfCode(relation).value());
    game->setClockRunning(clock == "1");
    game->setVariant(protocol::serverVariant("0"));
    game->setUserExamines(relation == "2");
    return game;
}

void BoardTabFixture::show(const std::shared_ptr<session::GameState>& game)
{
    tab->boardView()->setShownGame(game);
    registry.setShownGame(game);
    // Told last, so the board and the registry already agree on the game when the tab refreshes.
    tab->gameChanged();
}

QStringList BoardTabFixture::menuTitles() const
{
    QStringList titles;
    if (QMenu* menu = tab->activeMenu()) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                titles << shownText(action);
        }
    }
    return titles;
}

// Takes the first item whose drawn text equals the title. With no active menu or no match it does
// nothing, so a test has to check the effect itself.
void BoardTabFixture::choose(const QString& title)
{
    QMenu* menu = tab->activeMenu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && shownText(action) == title) {
            action->trigger();
            menu->close();
            return;
        }
    }
}

} // namespace corvane::board::testing
